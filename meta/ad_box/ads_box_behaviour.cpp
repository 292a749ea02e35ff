/*
 * Asks the master server for the ad box figures and turns them into a point in time on this
 * device's clock. GetAdsBox sends the request and OnGetAdsBox takes in the answer, while
 * OnOpenAdsBox leads back to GetAdsBox.
 */
#include "meta/ad_box/ads_box_behaviour.h"

#include "meta/ad_box/ad_box_codes.h"
#include "platform/base/log.h"
#include "platform/base/whole_number.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/calendar.h"
#include "platform/services/master_connection.h"

namespace romp {
namespace {

/// Far beyond any real value, and small enough that the sums below cannot overflow.
constexpr std::int64_t MaxDelta = std::int64_t{1} << 60;

// None both for a missing key and for text that does not parse, so callers need a single check.
template <class Number>
std::optional<Number> NumberAt(const StringDictionary& body, std::string_view key) {
    const std::string* text = body.Find(key);
    return text ? ParseWholeNumber<Number>(*text) : std::nullopt;
}

/// None unless the request succeeded. A body that cannot be read, or holds more than a message may, counts as empty.
std::optional<StringDictionary> BodyOf(const MasterResponse& response) {
    if (response.Status != ResponseStatus::Success) return std::nullopt;
    return Decode<StringDictionary>(response.Body, MaxMessageElements).value_or(StringDictionary{});
}

}  // namespace

void AdsBoxBehaviour::GetAdsBox() {
    auto* connection = Engine::Current().FindService<MasterConnection>();
    if (!connection) return Log::Warning("There is no master server to ask for the ad box");
    request = connection->SendRequest(AdBoxCodes::GetAdsBox, std::bind_front(&AdsBoxBehaviour::OnGetAdsBox, this));
}

void AdsBoxBehaviour::OnOpenAdsBox(const MasterResponse& response) {
    const auto body = BodyOf(response);
    // Only a failed request stops here. An unreadable body arrives as an empty dictionary, and the
    // figures are still asked for again.
    if (!body) return;
    const std::string* item = body->Find("item");
    Log::Info("OnOpenAdsBox {}", item ? *item : "");
    GetAdsBox();
}

void AdsBoxBehaviour::OnGetAdsBox(const MasterResponse& response) {
    const auto body = BodyOf(response);
    if (!body) return;
    const auto minutes = NumberAt<int>(*body, "boxmin");
    const auto count = NumberAt<std::int64_t>(*body, "count");
    const auto delta = NumberAt<std::int64_t>(*body, "delta");
    // Everything is checked before a field is written, so BoxMin and time keep belonging to the
    // same answer. The limit on delta has to come before the subtraction below, which the lowest
    // 64-bit value would overflow.
    if (!minutes || !count || !delta || *delta < -MaxDelta || *delta > MaxDelta)
        return Log::Warning("The master server's answer about the ad box cannot be read");

    BoxMin = *minutes;
    Log::Info("OnGetAdsBox {}", *count);
    const auto now = std::chrono::floor<std::chrono::seconds>(DeviceCalendar().UniversalNow()).time_since_epoch();
    // The server sends elapsed seconds, not a time of day, so its clock need not agree with this
    // one. With now at 10000, 30 minutes and a delta of 600 the result is 10000 + 1800 - 600 =
    // 11200.
    time = now.count() + std::int64_t{BoxMin} * 60 - *delta;
}

}  // namespace romp
