/*
 * Runs the store's review flow as a routine each time the player view reports a finish. The flow
 * has two steps, a request and a launch, and each is polled once per frame so that the game keeps
 * running. An error in either step is logged, reported to analytics and ends the flow.
 */
#include "client/front_end/extras/rate_us_manager.h"

#include "client/match/characters/player_view_provider.h"
#include "meta/services/analytics/analytics_manager.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/services/review_service.h"

namespace romp {
namespace {

/// Reports the error of a step that has one.
bool HasFailed(const ReviewOperation& step, std::string_view eventName) {
    if (step.Error == ReviewError::NoError) return false;
    Log::Info("{}", EnumName(step.Error));
    AnalyticsManager::ReportEvent(eventName, EventParameters{}.Add("error_message", EnumName(step.Error)).Text());
    return true;
}

Routine RunReviewFlow(ReviewService& store) {
    Log::Info("[Rate us] 1");
    AnalyticsManager::ReportEvent("rate_us_start");
    // The launch needs the ReviewInfo of this request, which is read only once the request is done
    // and has no error.
    const auto request = store.RequestReviewFlow();
    while (!request->IsDone) co_await NextFrame();
    if (HasFailed(*request, "rate_us_error_1")) co_return;

    Log::Info("[Rate us] 2");
    const auto launch = store.LaunchReviewFlow(request->ReviewInfo);
    while (!launch->IsDone) co_await NextFrame();
    if (HasFailed(*launch, "rate_us_error_2")) co_return;

    // Sent in addition to the completion event, so a launch that ends without error but without
    // success reports only the latter.
    if (launch->IsSuccessful) AnalyticsManager::ReportEvent("rate_us_complete_is_successful");
    Log::Info("[Rate us] Complete");
    AnalyticsManager::ReportEvent("rate_us_complete");
}

}  // namespace

void RateUsManager::Start() {
    const Ref<PlayerViewProvider> provider = Scenes().Find<PlayerViewProvider>();
    Listen(provider->OnFinish, &RateUsManager::ShowRateUs);
}

void RateUsManager::ShowRateUs() {
    StartRoutine(RunReviewFlow(Engine::Current().Service<ReviewService>()));
    Log::Info("[Rate us] True");
}

}  // namespace romp
