/*
 * Drives rewarded, interstitial and banner ads through the menu app and checks when they pay, show
 * and take up room. Most tests wait for ads to load, present one through a provider and then watch
 * or close it as a player would. The fixture's provider counts its rewards in Paid. Settings such
 * as removed ads or the banner's place are changed through Ads::Inst().
 */
#include "meta/services/ads/ads.h"

#include <gmock/gmock.h>

#include "meta/services/ads/ad_providers.h"
#include "platform/engine/ui/canvas_system.h"
#include "platform/services/ads/house_ad_views.h"
#include "tests/support/meta_app.h"
#include "tests/support/screen_driver.h"

namespace romp {
namespace {

struct AdsTest : testing::Test {
    AdsTest() { App.OpenMenu(); }

    MetaApp App;
    int Paid = 0;
    RewardedAdProvider Rewarded{"free_skin", [this] { ++Paid; }};
};

TEST_F(AdsTest, OneWatchedAdPaysOnceWhateverCameBefore) {
    // Asked for before an ad has loaded, so nothing shows. The request must not be remembered
    // either, or Paid would rise later.
    Rewarded.Present();
    EXPECT_FALSE(IsAdShowing(App)) << "none has loaded yet";
    AwaitAds(App);
    Rewarded.Present();
    // Closing the ad early earns nothing.
    CloseAd(App);
    AwaitAds(App);
    EXPECT_EQ(Paid, 0);

    RewardedAdProvider other{"Win_extra_bonus", [this] { Paid += 100; }};
    Rewarded.Present();
    // Further requests while an ad is showing are dropped. A reward paid to the other provider
    // would add 100, so a result of 1 rules out both a double and a misdirected payment.
    Rewarded.Present();
    other.Present();
    WatchAd(App);
    EXPECT_EQ(Paid, 1);
    // Two ads were shown, one closed and one watched, and both count as revenue and as
    // impressions.
    EXPECT_EQ(JournalEntries(App.DataFolder + "/analytics.jsonl", "ad_revenue").size(), 2u);
    EXPECT_EQ(JournalEntries(App.DataFolder + "/attribution.jsonl", "impression").size(), 2u);
}

TEST_F(AdsTest, AdsPayInAMatchAndInTheNextMenu) {
    App.AddScene("Match", "[]");
    for (const char* scene : {"Match", "Menu"}) {
        AwaitAds(App);
        Rewarded.Present();
        // The scene changes after the ad was presented and before it is watched, so the reward has
        // to survive the change.
        Scenes().Load(scene);
        WatchAd(App);
    }
    EXPECT_EQ(Paid, 2);
    // Coming back to the menu must not leave a second controller beside the first.
    EXPECT_EQ(Scenes().FindAll<AdMediationController>().size(), 1u);
    EXPECT_THAT(App.Logged.Errors, testing::IsEmpty());
}

TEST_F(AdsTest, AnInterstitialHoldsItsActionBackOnlyWhileItShows) {
    int done = 0;
    InterstitialAdProvider interstitial;
    interstitial.SetHandler([&] { ++done; });
    interstitial.Present();
    // With nothing to show, the action runs at once, so the player is never kept waiting for an ad
    // that is not there.
    EXPECT_EQ(done, 1) << "none has loaded yet";

    AwaitAds(App);
    interstitial.Present();
    // The second request neither runs the action early nor queues it again: closing the ad raises
    // the count by exactly one.
    interstitial.Present();
    EXPECT_EQ(done, 1);
    CloseAd(App);
    EXPECT_EQ(done, 2);
}

// Removing ads skips the rewarded ad but still pays its reward. The banner is separate and keeps
// its strip until it is hidden.
TEST_F(AdsTest, WithAdsRemovedRewardsComeAtOnceAndTheBannerStays) {
    AwaitAds(App);
    Ads::Inst()->PurchaseAds();
    Rewarded.Present();
    EXPECT_EQ(Paid, 1);
    EXPECT_FALSE(IsAdShowing(App));
    EXPECT_GT(Canvases().ReservedStrip, 0);
    Ads::Inst()->HideBanner();
    EXPECT_EQ(Canvases().ReservedStrip, 0);
}

TEST_F(AdsTest, AnAdGreetsThePlayerWhoComesBackOnlyWhenSwitchedOn) {
    const auto isGreeted = [&] {
        // Waits for an ad first, so that a missing greeting is due to the switch and not to an
        // empty stock.
        AwaitAds(App);
        App.Get().SetPaused(true);
        App.Get().SetPaused(false);
        return IsAdShowing(App);
    };
    EXPECT_FALSE(isGreeted());
    Ads::Inst()->ChangeAppReturnState();
    EXPECT_TRUE(isGreeted());
    CloseAd(App);
    // The same call switches the greeting on and off again. The ad above had to be closed first,
    // or it would still be found showing.
    Ads::Inst()->ChangeAppReturnState();
    EXPECT_FALSE(isGreeted());
}

TEST_F(AdsTest, TheBannerCanBeMovedAndWidened) {
    const auto banner = [&] {
        // The banner's rectangle is measured after a step, when the change has been laid out.
        App.Step();
        return Widget::Of(*App.The<HouseAdBanner>().Object().FindChild("Card")).Placed().ScreenRect();
    };
    const Rect standard = banner();
    Ads::Inst()->SetBannerPosition(BannerPosition::Left);
    EXPECT_LT(banner().Max.x, standard.Max.x);
    Ads::Inst()->HideBanner();
    Ads::Inst()->SetBannerSize(BannerSize::Wide);
    EXPECT_GT(banner().Max.x, standard.Max.x);
    EXPECT_GT(Canvases().ReservedStrip, 0) << "a banner of a new size is shown";
}

TEST_F(AdsTest, TheBannerLeavesNoGapBelowTheScreens) {
    AwaitAds(App);
    SceneObject& strip = *App.The<HouseAdBanner>().Object().FindChild("Strip");
    for (const Vector2 display : {Vector2{800, 450}, Vector2{1024, 768}, Vector2{1366, 768}}) {
        AppDisplay().Size = display;
        App.Step();
        // ReservedStrip is a share of the display's height. The strip's edge must fall on the
        // whole pixel nearest to that share, even where the product is a fraction.
        EXPECT_NEAR(Widget::Of(strip).Placed().ScreenRect().Max.y, std::round(Canvases().ReservedStrip * display.y),
                    0.01);
    }
}

TEST_F(AdsTest, EveryHouseAdFitsTheScreen) {
    for (int ad = 0; ad < 4; ++ad) {
        App.RunFor(25);
        Rewarded.Present();
        // Checked while the ad is on the screen; watching it afterwards clears the way for the
        // next one.
        EXPECT_THAT(ScreenDriver{App}.LayoutFaults(), testing::IsEmpty());
        WatchAd(App);
    }
}

}  // namespace

}  // namespace romp
