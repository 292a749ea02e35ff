/*
 * Builds the battle pass screen anew from the BattlePassManager each time it is enabled or the
 * pass is updated. The manager holds the progress; the screen keeps no copy and passes each reward
 * to its own cell. Level marks are found again by name when the track is scrolled to the current
 * level. The menu button's mark follows the same manager through its own listeners.
 */
#include "meta/progression/screens/ui_battle_pass.h"

#include <fmt/core.h>

#include "meta/progression/battle_pass_manager.h"
#include "meta/progression/screens/season_card.h"
#include "platform/engine/ui/canvas_system.h"

namespace romp {
namespace {

constexpr Color ReachedLevelColor{1, 0.6196f, 0.2235f, 1};
constexpr Color ComingLevelColor{0.2902f, 0.3647f, 0.4745f, 1};

/// The manager of the first menu; the copy that came with this screen may have removed itself.
BattlePassManager& Pass() { return *BattlePassManager::Instance(); }

std::string LevelMarkName(int level) { return fmt::format("Level{}", level); }

}  // namespace

void UIBattlePass::OnEnable() {
    const auto refresh = [this] {
        UpdateUI();
        DisplayRewards();
    };
    ListenWhileEnabled(BattlePassManager::OnBattlePassUpdated(), refresh);
    ListenWhileEnabled(premiumButton->OnClick, &UIBattlePass::OnPremiumBuy);
    // Loading comes before the first refresh, which reads level, XP and rewards from the manager.
    Pass().LoadProgress();
    refresh();
    // By then the whole screen is enabled, and can be measured.
    After(0, [this] { ScrollToCurrentLevel(); });
}

void UIBattlePass::UpdateUI() {
    const SeasonInfo season = SeasonInfo::Current();
    premiumButton->Object().SetActive(!Pass().HasPremiumPass());
    seasonNameLabel->SetTerm(season.Name);
    nextLevelLabel->SetText(season.isMaxLevel ? "MAX" : std::to_string(season.level + 1));
    xpLabel->SetText(fmt::format("{} / {}", season.levelProgress,
                                 season.isMaxLevel ? "∞" : std::to_string(season.maxLevelProgress)));
    xpSlider->Value = season.LevelShare();

    // Part hours are dropped before the split: 50 and a half hours left show as 2 days and 2
    // hours.
    const auto hoursLeft = std::chrono::floor<std::chrono::hours>(Pass().EndSeasonCountdown()).count();
    seasonEndLabel->SetParameter("DAYS", std::to_string(hoursLeft / 24));
    seasonEndLabel->SetParameter("HOURS", std::to_string(hoursLeft % 24));

    levelSlider->Min = 1;
    levelSlider->Max = static_cast<float>(Pass().LevelCount());
    // The fraction places the handle between two marks: level 3 with half its XP gives 3.5.
    levelSlider->Value = static_cast<float>(season.level) + season.LevelShare();
}

void UIBattlePass::DisplayRewards() {
    const std::vector<Reward> freeRewards = Pass().GetFreeRewards();
    FillRow(*freeRow, *freeCellTemplate, freeRewards, true);
    FillRow(*premiumRow, *premiumCellTemplate, Pass().GetPremiumRewards(), Pass().HasPremiumPass());
    // The bar gets one mark for each free reward, so the length of that row decides how many
    // levels are marked.
    FillLevelBar(static_cast<int>(freeRewards.size()));
}

void UIBattlePass::FillRow(SceneObject& row, const ObjectTemplate& cell, std::vector<Reward> rewards,
                           bool isUnlocked) const {
    row.DestroyChildren();
    for (Reward& reward : rewards) {
        // A locked row shows each reward as not received, which also hides its claim button and
        // check mark. The list was taken by value, so only this copy changes.
        if (!isUnlocked) reward.status = RewardStatus::NotReceived;
        SceneObject& object = cell.Instantiate(&row);
        object.Name = reward.ID;
        Ref(object.Find<UIBattlePassItem>())->UpdateUI(reward, icons.Of(reward.type));
    }
}

void UIBattlePass::FillLevelBar(int levelCount) const {
    levelBar->DestroyChildren();
    for (int level = 1; level <= levelCount; ++level) {
        SceneObject& mark = levelMarkTemplate->Instantiate(levelBar.Get());
        // ScrollToCurrentLevel looks the mark up by this name, so both must use LevelMarkName.
        mark.Name = LevelMarkName(level);
        Ref(mark.FindBelow<Label>())->SetText(std::to_string(level));
        // The current level counts as reached: at level 3, marks 1 to 3 take the first colour.
        Ref(mark.FindBelow<Graphic>())->Tint = Pass().CurrentLevel() >= level ? ReachedLevelColor : ComingLevelColor;
    }
}

void UIBattlePass::ScrollToCurrentLevel() {
    SceneObject* mark = levelBar->FindChild(LevelMarkName(Pass().CurrentLevel()));
    // There is no mark when the current level lies beyond the marks that were made.
    if (!mark || !IsRunning()) return;
    // The marks' positions must be worked out before the track can centre on one.
    Canvases().LayOut();
    track->CentreOn(*mark);
}

void UIBattlePass::OnPremiumBuy() {
    // Without a shop panel to open, this screen stays as it is.
    if (!shopPanel) return;
    shopPanel->SetActive(true);
    Object().SetActive(false);
}

void UIButtonBattlePass::Start() {
    Listen(BattlePassManager::OnBattlePassUpdated(), &UIButtonBattlePass::UpdateNotifyVisibility);
    Listen(BattlePassManager::OnBattlePassRewardClaimed(), &UIButtonBattlePass::UpdateNotifyVisibility);
    UpdateNotifyVisibility();
}

void UIButtonBattlePass::UpdateNotifyVisibility() { notifyMark->SetActive(Pass().HasUnclaimedRewards()); }

}  // namespace romp
