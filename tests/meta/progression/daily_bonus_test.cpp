/*
 * Checks which day of the daily bonus can be claimed as the clock moves, what a claim pays and
 * when its window opens. The fixture opens a scene with a cycle of three days, and LookAt sets the
 * clock and returns the state of the cycle as three letters. Claims are kept in preferences, so
 * the state carries over from one row of a table to the next and the order of rows matters. Dates
 * are compared by the local calendar, not by hours elapsed.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "meta/progression/daily_bonus_manager.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

/// Puts the process in a time zone, given as for TZ, while it lives.
class TimeZone {
public:
    // The old value is copied into a string, since the pointer from getenv may stop being valid
    // once setenv runs.
    explicit TimeZone(const char* rule) {
        if (const char* current = std::getenv("TZ")) before = current;
        setenv("TZ", rule, 1);
    }
    // A variable that was not set before is removed again rather than left empty. The environment
    // belongs to the whole process, so later tests depend on this.
    ~TimeZone() { before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ"); }

private:
    // Empty if TZ was not set at all, which is different from being set to an empty string.
    std::optional<std::string> before;
};

struct DailyBonus : testing::Test {
    DailyBonus() { Open(); }

    // Can be called again within a test to load the scene anew over the same preferences, as a
    // player's next visit would. The skin on the second day turns into 20 gems once it is owned.
    void Open() {
        App.Open(R"([{"Name": "Window", "Active": false},
            {"DailyBonusManager": {"uiDailyModal": "Window", "rewardDatabase": {"rewards": [
            {"mainRewardType": "Coins", "mainRewardAmount": 100},
            {"mainRewardType": "Skin", "skinMesh": "Hat_Cap_001", "replacedRewardType": "Gems", "replacedRewardAmount": 20},
            {"mainRewardType": "Coins", "mainRewardAmount": 7}]}}}])");
    }

    static DailyBonusManager& Bonus() { return *DailyBonusManager::Instance(); }

    /// A letter for each day: Received, Available, or "-".
    std::string LookAt(std::string_view time) {
        App.Date.Now = *ParseLocalTime(time);
        std::string days;
        // The status serves as an index into the letters: 0 is "-", 1 is "A" and 2 is "R".
        for (const DailyReward& day : Bonus().GetMergedRewardList()) days += "-AR"[ToUnderlying(day.status)];
        return days;
    }

    MetaApp App;
};

// A claim on the 10th and one on the 11th continue the streak although two minutes apart, while
// nothing claimed on the 12th sends the 13th back to the first day. Setting the clock back neither
// opens a new day nor loses the received ones.
TEST_F(DailyBonus, TheCycleGoesByCalendarDates) {
    for (const auto& [time, days, why] :
         std::vector<std::array<const char*, 3>>{{"2027-03-10 23:59:00", "A--", "the first day"},
                                                 {"2027-03-10 23:59:59", "R--", "the same day"},
                                                 {"2027-03-11 00:01:00", "RA-", "two minutes later, after midnight"},
                                                 {"2027-03-05 12:00:00", "RR-", "the clock was set back"},
                                                 {"2027-03-11 12:00:00", "RR-", "and forward again"},
                                                 {"2027-03-13 00:00:00", "A--", "a day was missed"},
                                                 {"2027-03-27 00:30:00", "A--", "and many more"},
                                                 {"2027-03-28 23:30:00", "RA-", "47 hours later, on the next date"},
                                                 {"2027-03-29 00:00:00", "RRA", "the last day"},
                                                 {"2027-03-29 08:00:00", "---", "the cycle is complete"}}) {
        EXPECT_EQ(LookAt(time), days) << why;
        // Each open day is taken without the extra, so the next row starts from a claim made at
        // this row's time.
        if (Bonus().CanClaim()) Bonus().CollectReward(false);
        EXPECT_FALSE(Bonus().CanClaim());
    }
}

TEST_F(DailyBonus, ADayIsADayWhenTheClocksChange) {
    // Clocks go forward on the last Sunday of March and back on the last Sunday of October, which
    // in 2027 are the 28th and the 31st. The zone must be in place before the first conversion
    // below.
    const TimeZone centralEurope{"CET-1CEST,M3.5.0,M10.5.0/3"};
    for (const auto& [universal, days, why] : std::vector<std::array<const char*, 3>>{
             {"2027-03-27 23:10:00", "A--", "ten past midnight, before the clocks go forward"},
             {"2027-03-28 21:50:00", "R--", "ten to midnight"},
             {"2027-03-28 22:10:00", "RA-", "the next day, after only 23 hours"},
             {"2027-10-30 22:10:00", "A--", "ten past midnight, before the clocks go back"},
             {"2027-10-31 22:50:00", "R--", "the same day, after more than 24 hours"},
             {"2027-11-01 22:50:00", "RA-", "the next day, after more than 48"}}) {
        // The parser knows no zones, so its result is relabelled as universal time unchanged.
        // ToLocal then applies the shift: 23:10 on 27 March becomes 00:10 on the 28th.
        const UniversalTime now{ParseLocalTime(universal)->time_since_epoch()};
        EXPECT_EQ(LookAt(FormatLocalTime(SystemCalendar::ToLocal(now))), days) << why;
        if (Bonus().CanClaim()) Bonus().CollectReward(false);
    }
}

TEST_F(DailyBonus, AClaimIsStoredWithItsDate) {
    // Called just to set the clock; the letters are not needed here.
    LookAt("2027-03-10 08:30:00");
    Bonus().CollectReward(false);
    EXPECT_EQ(Preferences().GetString("LastClaimDate"), "2027-03-10T08:30:00");
    EXPECT_EQ(Preferences().GetString("ReceivedRewards"),
              R"({"unlockedRewards":[{"skinName":"","coins":100,"gems":0,"isDoubleReward":false,"status":2,)"
              R"("isAdditionalCoin":false,"isAdditionalGem":false}]})");
}

// Day one pays 100 doubled. Day two gives the new skin and its 20 gems on top. The gap until April
// starts the cycle again, so another 200 coins follow, and as the skin is now owned its 20 gems
// are the reward themselves and are doubled to 40, making 60.
TEST_F(DailyBonus, TheExtraDoublesAmountsAndAddsToANewSkin) {
    for (const auto& [date, coins, gems] : {std::tuple{"2027-03-10", 200, 0},
                                            {"2027-03-11", 200, 20},
                                            {"2027-04-01", 400, 20},
                                            {"2027-04-02", 400, 60}}) {
        LookAt(date);
        Bonus().CollectReward(true);
        EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), coins) << date;
        EXPECT_EQ(CurrencyManager::Instance().LoadGems(), gems) << date;
    }
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Cap_001"));
}

TEST_F(DailyBonus, CollectingAllPaysTheRestAndLeavesTheDate) {
    LookAt("2027-03-10");
    Bonus().CollectReward(false);
    LookAt("2027-03-11");
    AllRewardsData all;
    const Subscription listening =
        DailyBonusManager::OnDailyBonusAllRewardsCollected().Subscribe([&](const AllRewardsData& data) { all = data; });
    // On the 11th the skin and the 7 coins are still open, and the 100 from the day before is not
    // counted again in the total.
    Bonus().CollectAllRewards();
    EXPECT_EQ(all.TotalReward.coins, 7);
    EXPECT_EQ(all.SkinSprites.size(), 1u);
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 107);
    // The finished cycle starts over at once. The last claim still bears the date of the 10th, so
    // the first day is open on the 11th, which a newly stored date would prevent.
    EXPECT_EQ(LookAt("2027-03-11"), "A--");
}

// The fixture has already opened the scene as a first login, so the window is closed at the start.
// Clearing the flag lets the second visit show it, and the claim keeps it closed on the third,
// which falls on the same date.
TEST_F(DailyBonus, TheWindowOpensOnceADayButNotOnTheFirstLogin) {
    EXPECT_FALSE(App.Object("Window").IsActive());
    Preferences().SetInt("IsFirstPlayerLogin", 0);
    Open();
    EXPECT_TRUE(App.Object("Window").IsActive());
    Bonus().CollectReward(false);
    Open();
    EXPECT_FALSE(App.Object("Window").IsActive());
}

}  // namespace

}  // namespace romp
