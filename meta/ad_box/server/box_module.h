#pragma once

#include "platform/net/master/profiles_module.h"

namespace romp {

/// Serves the ad box: boxes gather at one every BoxMin minutes, up to seven. Depends on the ProfilesModule.
class BoxModule final : public ServerModule {
public:
    static constexpr int BoxMin = 30;

    explicit BoxModule(MasterServer& server);

private:
    void OnGetAdsBox(const IncomingRequest& message);
    /// Opening a box grants nothing and leaves the stored time alone.
    void OnOpenAdsBox(const IncomingRequest& message);
    /// Null when the request goes no further; a sender who is not logged in has then been told so.
    Profile* ProfileOfSender(const IncomingRequest& message);

    const NetClock& clock;
    ProfilesModule& profiles;
};

}  // namespace romp
