/*
 * Serves configuration values from a JSON asset through an interface shaped for an asynchronous
 * fetch. Fetch only queues the caller; the next Input phase in Run performs one Download and gives
 * its result to everyone queued. Download leaves the values in `fetched`, while the getters read
 * `active`, so new values show only after Activate copies them over.
 */
#include "platform/services/remote_config.h"

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/frame_clock.h"
#include "platform/engine/scene/guarded.h"
#include "platform/engine/storage/preference_store.h"
#include "platform/net/transport/user_key.h"

namespace romp {
namespace {

constexpr const char* SourcePath = "settings/remote_config.json";
constexpr std::string_view DeviceIdKey = "RemoteConfigDeviceId";

}  // namespace

void LocalRemoteConfig::Initialize(std::string id, double throttle) {
    clientId = std::move(id);
    throttleSeconds = throttle;
}

Subscription LocalRemoteConfig::Fetch(std::function<void(FetchResult)> onDone) {
    if (!waiting) waiting.emplace();
    return waiting->Subscribe(std::move(onDone));
}

std::string LocalRemoteConfig::DeviceId() {
    if (Preferences().GetString(DeviceIdKey).empty()) Preferences().SetString(DeviceIdKey, NewGuid());
    return Preferences().GetString(DeviceIdKey);
}

bool LocalRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    const Json* value = active.Find(key);
    return value && value->IsBool() ? value->AsBool() : fallback;
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = active.Find(key);
    return value && value->IsString() ? value->AsString() : std::string{fallback};
}

void LocalRemoteConfig::Run(FramePhase phase) {
    if (phase != FramePhase::Input || !waiting) return;
    // The list is taken out before it is raised, so a callback that calls Fetch again starts a new
    // list for a later Input phase.
    const auto callers = std::exchange(waiting, std::nullopt);
    Guarded([&] { callers->Raise(Download()); });
}

FetchResult LocalRemoteConfig::Download() {
    if (clientId.empty()) return FetchResult::NotInitialized;
    // With a throttle of 60, a fetch at 100 makes a call at 130 succeed without reading the file;
    // one at 160 reads it again. Failures leave `fetchedAt` alone, so they can be retried at once.
    if (fetchedAt && FrameTime().RealNow - *fetchedAt < throttleSeconds) return FetchResult::Success;

    const auto text = Assets().Files().TryRead(SourcePath);
    if (!text) return FetchResult::NotFound;
    try {
        // Parsed into a local, so a bad file leaves the earlier `fetched` values as they were.
        Json values = Json::Parse(*text, SourcePath);
        if (!values.IsObject()) values.Fail("must be an object");
        fetched = std::move(values);
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        return FetchResult::BadResponse;
    }
    fetchedAt = FrameTime().RealNow;
    return FetchResult::Success;
}

}  // namespace romp
