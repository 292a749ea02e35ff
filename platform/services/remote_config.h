#pragma once

#include <optional>
#include <string>

#include "platform/base/enums.h"
#include "platform/base/json.h"
#include "platform/base/observer_list.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

enum class FetchResult { Success, NotInitialized, NotFound, BadResponse };
ROMP_ENUM(FetchResult, Success, NotInitialized, NotFound, BadResponse)

/// Values that can be changed without a new build. What is fetched counts only once it is activated.
class RemoteConfig : public EngineService {
public:
    /// For `throttleSeconds` after a fetch that succeeded, further ones succeed with what that one brought.
    virtual void Initialize(std::string clientId, double throttleSeconds) = 0;
    /// `onDone` is called once, in a later frame, if the subscription is kept until then.
    virtual Subscription Fetch(std::function<void(FetchResult)> onDone) = 0;
    virtual void Activate() = 0;

    virtual std::string DeviceId() = 0;

    // A key that is missing or of another type gives the fallback.
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
};

/// Fetches from assets/settings/remote_config.json, a flat object.
class LocalRemoteConfig final : public RemoteConfig {
public:
    void Initialize(std::string clientId, double throttleSeconds) override;
    Subscription Fetch(std::function<void(FetchResult)> onDone) override;
    void Activate() override { active = fetched; }
    std::string DeviceId() override;
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    void Run(FramePhase phase) override;

private:
    FetchResult Download();

    std::string clientId;
    double throttleSeconds = 0;
    std::optional<double> fetchedAt;
    std::optional<ObserverList<FetchResult>> waiting;  ///< While a fetch is under way.
    Json fetched = Json::Object();
    Json active = Json::Object();
};

}  // namespace romp
