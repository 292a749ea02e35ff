/*
 * Takes a snapshot of the season from the BattlePassManager and draws it on a card. The controller
 * redraws on each update of the pass, and once at its start so that the card need not wait for the
 * first event. The snapshot is made only while the season runs.
 */
#include "meta/progression/screens/season_card.h"

#include <fmt/core.h>

#include "meta/progression/battle_pass_manager.h"

namespace romp {

SeasonInfo SeasonInfo::Current() {
    const BattlePassManager& pass = *BattlePassManager::Instance();
    return {
        .Name = pass.BattlePassName(),
        .level = pass.CurrentLevel(),
        .isMaxLevel = !pass.NextLevel(),
        .levelProgress = pass.CurrentLevelXP(),
        .maxLevelProgress = pass.LevelXP(),
    };
}

float SeasonInfo::LevelShare() const {
    // The zero test also guards the division below. With 30 of 120 XP the result is 0.25.
    if (isMaxLevel || maxLevelProgress == 0) return 1;
    return static_cast<float>(levelProgress) / static_cast<float>(maxLevelProgress);
}

void UISeasonInfo::Initialize(const SeasonInfo& info) {
    seasonNameLabel->SetTerm(info.Name);
    levelLabel->SetText(info.isMaxLevel ? "<size=60%>MAX" : std::to_string(info.level));
    progressLabel->Object().SetActive(!info.isMaxLevel);
    progressLabel->SetText(fmt::format("{}<#557190>/{}", info.levelProgress, info.maxLevelProgress));
    progressSlider->Value = info.LevelShare();
}

void UISeasonInfo::OnCreate() {
    // Ticks are made here and not in Initialize, which runs again with each update and would add
    // more.
    for (int tick = 0; tick < tickCount; ++tick) tickTemplate->Instantiate(tickContainer.Get());
}

void SeasonInfoController::Start() {
    Listen(BattlePassManager::OnBattlePassUpdated(), &SeasonInfoController::UpdateCard);
    UpdateCard();
}

void SeasonInfoController::UpdateCard() {
    const bool isRunning = !BattlePassManager::Instance()->HasEnded();
    uiSeasonInfo->Object().SetActive(isRunning);
    if (isRunning) uiSeasonInfo->Initialize(SeasonInfo::Current());
}

}  // namespace romp
