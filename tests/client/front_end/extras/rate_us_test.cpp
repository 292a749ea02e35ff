/*
 * Tests that finishing a level asks the store for a review and that the stages are reported to
 * analytics. The first test runs the whole game, where no store is found; the second sets up just
 * the two scene objects it needs and a SlowStore. The store hands out shared operations that the
 * flow waits on, so the test moves the flow along by writing to them between frames.
 */
#include <gmock/gmock.h>

#include "client/front_end/extras/rate_us_manager.h"
#include "client/match/characters/player_view_provider.h"
#include "meta/services/analytics/analytics_manager.h"
#include "platform/services/reporting/local_reporting.h"
#include "platform/services/review_service.h"
#include "tests/support/meta_app.h"
#include "tests/support/test_game.h"

namespace romp {
namespace {

using testing::ElementsAre;

/// A store that answers when the test says so.
class SlowStore final : public ReviewService {
public:
    // The caller gets a read-only pointer to this same object, so what the test writes here is
    // what the waiting flow sees.
    std::shared_ptr<ReviewOperation> Request = std::make_shared<ReviewOperation>();
    std::shared_ptr<ReviewOperation> Launch = std::make_shared<ReviewOperation>();
    std::string LaunchedWith;

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return Request; }
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) override {
        LaunchedWith = reviewInfo;
        return Launch;
    }
};

TEST(RateUs, EveryFinishAsksTheStoreAndItsAbsenceIsReported) {
    TestGame game;
    game.LaunchToMenu();
    Scenes().Load("L0_Tutorial");
    game.RunFor(1);
    game.The<PlayerViewProvider>().InvokeFinish();
    game.The<PlayerViewProvider>().InvokeFinish();

    // Two finishes must give two reports: a failed request does not stop the next finish from
    // asking again.
    EXPECT_THAT(game.Events(), testing::Contains(R"(rate_us_error_1 {"error_message":"StoreNotFound"})").Times(2));
}

TEST(RateUs, EachStepIsAwaitedAndReported) {
    TemporaryFolder data;
    TestEngine app;
    app.Get().AddService<AnalyticsService>(std::make_unique<LocalAnalytics>(data.File("analytics.jsonl")));
    app.Get().AddService<AttributionService>(std::make_unique<LocalAttribution>(data.File("attribution.jsonl")));
    app.Get().AddStartUpHook(AnalyticsActivator::Activate);
    // The app owns the store; the reference is kept so that the test can answer through it.
    auto& store = static_cast<SlowStore&>(app.Get().AddService<ReviewService>(std::make_unique<SlowStore>()));
    app.Register<PlayerViewProvider>();
    app.Register<RateUsManager>();
    app.Open(R"([{"PlayerViewProvider": {}, "RateUsManager": {}}])");

    app.The<PlayerViewProvider>().InvokeFinish();
    app.Step(5);
    *store.Request = {.IsDone = true, .ReviewInfo = "ticket"};
    app.Step(5);
    // The information from the first answer must be passed on to the launch unchanged.
    EXPECT_EQ(store.LaunchedWith, "ticket");
    *store.Launch = {.IsDone = true, .IsSuccessful = true};
    app.Step();

    // The request is still done from the first round, so the second finish goes on to the launch
    // without another step and meets this error there. It is therefore reported as error 2, not 1,
    // and counts even though IsSuccessful is still true.
    store.Launch->Error = ReviewError::StoreNotFound;
    app.The<PlayerViewProvider>().InvokeFinish();
    EXPECT_THAT(ReportedEvents(data.Path()),
                ElementsAre("rate_us_start", "rate_us_complete_is_successful", "rate_us_complete", "rate_us_start",
                            R"(rate_us_error_2 {"error_message":"StoreNotFound"})"));
}

}  // namespace
}  // namespace romp
