/*
 * Plays the daily reward window with clicks, ads and date changes, and checks the coins and gems
 * that the counters show afterwards. MenuVisit supplies the game and keeps its saved data, so a
 * restart or a move of Date.Now stands for a player who comes back later. A day can be taken by
 * the plain claim or by the larger extra one behind an ad, and the tests press both in awkward
 * orders to show that it pays once.
 */
#include "meta/customisation/owned_skins.h"
#include "meta/services/ads/ads.h"
#include "meta/services/first_login.h"
#include "tests/client/front_end/meta_screens/menu_visit.h"

namespace romp {
namespace {

using std::chrono::days;
using testing::Contains;
using testing::IsEmpty;

using DailyWindow = MenuVisit;
INSTANTIATE_TEST_SUITE_P(Menu, DailyWindow, BothMenus);

TEST_P(DailyWindow, OpensTheNextDayAndOneWatchedAdDoublesOneClaim) {
    Preferences().SetInt(FirstLoginKey, 0);
    Press("DailyButton");
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    DoubleClick("DailyWindow/ClaimButton");
    EXPECT_EQ(Wallet(), "50 coins, 0 gems");
    EXPECT_TRUE(Screen().IsShown("Day1/Received"));
    EXPECT_FALSE(Screen().IsShown("ClaimPanel"));
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    Restart();
    EXPECT_FALSE(Screen().IsShown("DailyWindow"));

    // The window opens by itself on the new day, so the extra button can be pressed without
    // DailyButton.
    Restart(days{1});
    Press("ExtraButton");
    CloseAd(*game);
    EXPECT_EQ(Wallet(), "50 coins, 0 gems");
    AwaitAds(*game);
    DoubleClick("ExtraButton");
    WatchAd(*game);
    // Day two is worth 75, and the ad doubles it to 150, which joins the 50 of day one. The ad
    // that was closed early neither paid nor used up the day.
    EXPECT_EQ(Wallet(), "200 coins, 0 gems");
    EXPECT_EQ(Screen().TextOf("Day2/Amount"), "150");
    EXPECT_THAT(game->Events(),
                Contains(R"(daily_reward {"day":2,"is_extra":true,"reward_type":"coins","amount":150})").Times(1));
}

TEST_P(DailyWindow, AnAdPaysIfTheWindowHasClosedButNotIfTheDayWasClaimedMeanwhile) {
    Press("DailyButton");
    Press("ExtraButton");
    game->Object("DailyWindow").SetActive(false);
    WatchAd(*game);
    EXPECT_EQ(Wallet(), "100 coins, 0 gems");

    game->Date.Now += days{1};
    AwaitAds(*game);
    Press("DailyButton");
    // Two fingers, on both buttons at once.
    const Vector2 extra = Screen().PointOf("ExtraButton"), claim = Screen().PointOf("DailyWindow/ClaimButton");
    // Both fingers are down before either lifts, so the ad is asked for while the day is still
    // unclaimed, and the plain claim goes through before the ad ends.
    game->TouchDown(extra, 0);
    game->TouchDown(claim, 1);
    UserInput().Post(TouchEvent{0, TouchPhase::Ended, extra});
    game->TouchUp(claim, 1);
    WatchAd(*game);
    // 100 from the doubled first day and 75 from the plain claim of the second. An ad that paid as
    // well would bring more.
    EXPECT_EQ(Wallet(), "175 coins, 0 gems");
}

TEST_P(DailyWindow, TheLastDayGivesASkinAndItsExtraIsGems) {
    Ads::Inst()->PurchaseAds();
    for (int day = 1; day < 7; ++day) {
        Press("DailyButton");
        Press("DailyWindow/ClaimButton");
        Press("DailyWindow/CloseButton");
        game->Date.Now += days{1};
    }
    Press("DailyButton");
    EXPECT_EQ(Screen().TextOf("ExtraButton"), "Claim +20 <icon=gem>");
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    DoubleClick("ExtraButton");

    // The six plain claims add up to 375 coins and 15 gems, and the last day's extra adds 20 gems.
    EXPECT_EQ(Wallet(), "375 coins, 35 gems");
    EXPECT_THAT(
        game->Events(),
        Contains(R"(daily_reward {"day":7,"is_extra":true,"reward_type":"skin","skin_id":"FullBody_Penguin_001"})"));
}

TEST_P(DailyWindow, CollectingAllListsWhatTheRemainingDaysGave) {
    Own(0, 200);
    Press("DailyButton");
    Press("DailyWindow/ClaimButton");
    DoubleClick("CollectAll/BuyButton");

    // The 325 coins listed are the 375 of the whole week less the 50 already claimed on day one.
    EXPECT_EQ(Wallet(), "375 coins, 155 gems");
    EXPECT_TRUE(OwnedSkins::IsPurchased("FullBody_Penguin_001"));
    EXPECT_THAT(Screen().Shown("Entries").Children(), testing::SizeIs(3));
    EXPECT_EQ(Screen().TextOf("Entries"), "325");
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
}

}  // namespace
}  // namespace romp
