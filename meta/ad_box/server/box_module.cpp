/*
 * Answers the two ad box requests on the master server. Both handlers find the sender's profile
 * through ProfileOfSender. The number of boxes is not stored but worked out from the time in
 * adsBoxTime, which is written only when it holds no usable value.
 */
#include "meta/ad_box/server/box_module.h"

#include <algorithm>

#include "meta/ad_box/ad_box_codes.h"
#include "platform/base/whole_number.h"

namespace romp {
namespace {

constexpr int64_t SecondsPerBox = BoxModule::BoxMin * 60;
constexpr int64_t MaxBoxes = 7;

}  // namespace

BoxModule::BoxModule(MasterServer& server) : clock{server.Clock()}, profiles{server.Module<ProfilesModule>()} {
    // The default of "0" parses as a valid time, so it is not replaced below: the delta is then
    // the whole Unix time, and the count is held at MaxBoxes.
    profiles.DeclareProperty(AdBoxCodes::adsBoxTime, "0");
    server.RegisterHandler(AdBoxCodes::GetAdsBox, std::bind_front(&BoxModule::OnGetAdsBox, this));
    server.RegisterHandler(AdBoxCodes::OpenAdsBox, std::bind_front(&BoxModule::OnOpenAdsBox, this));
}

void BoxModule::OnGetAdsBox(const IncomingRequest& message) {
    Profile* profile = ProfileOfSender(message);
    if (!profile) return;

    const int64_t now = clock.UnixSeconds();
    std::optional<int64_t> countedFrom = ParseWholeNumber<int64_t>(profile->Get(AdBoxCodes::adsBoxTime));
    if (!countedFrom || *countedFrom < 0) {
        // Sets the start back by exactly seven boxes, so the division below gives the full count
        // of 7 at once.
        countedFrom = now - MaxBoxes * SecondsPerBox;
        profile->Set(AdBoxCodes::adsBoxTime, std::to_string(*countedFrom));
    }
    const int64_t delta = now - *countedFrom;
    // The division drops a box in progress, so two and a half boxes count as 2. The clamp also
    // turns a start that lies ahead of the clock into 0. The delta itself is sent unclamped.
    const int64_t count = std::clamp<int64_t>(delta / SecondsPerBox, 0, MaxBoxes);
    message.Respond(ResponseStatus::Success, StringDictionary{{{"delta", std::to_string(delta)},
                                                               {"count", std::to_string(count)},
                                                               {"boxmin", std::to_string(BoxMin)}}});
}

void BoxModule::OnOpenAdsBox(const IncomingRequest& message) {
    if (ProfileOfSender(message)) message.Respond(ResponseStatus::Success, StringDictionary{{{"count", "1"}}});
}

// A sender without a user id gets the reply here, so the handlers simply stop on null.
Profile* BoxModule::ProfileOfSender(const IncomingRequest& message) {
    if (message.UserId) return profiles.Find(*message.UserId);
    message.Respond(ResponseStatus::Unauthorized, std::string{"Invalid session"});
    return nullptr;
}

}  // namespace romp
