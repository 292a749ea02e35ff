/*
 * Forwards experience to the BattlePassManager and raises an event when the level has changed. The
 * static GainXP reaches the scene's instance, which compares the manager's level with the one it
 * remembers from its creation or last change.
 */
#include "client/match/results/battle_pass_xp_provider.h"

#include "meta/progression/battle_pass_manager.h"
#include "meta/services/first_instance.h"
#include "platform/base/log.h"

namespace romp {

void BattlePassXPProvider::OnCreate() {
    if (!BecomeSceneInstance(*this, Instance())) return;
    if (BattlePassManager::Instance()) currentLevel = BattlePassManager::Instance()->CurrentLevel();
}

void BattlePassXPProvider::GainXP(int value) {
    if (value != 0 && Instance()) Instance()->Gain(value);
}

void BattlePassXPProvider::Gain(int value) {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    if (!manager) return Log::Warning("BattlePassManager Instance is null");

    BattlePassManager::GainXP(value);
    // Experience that falls below zero is logged and set back to 0 before the level is compared.
    if (manager->CurrentXP() < 0) {
        Log::Error("Current battlepass xp value is negative: {}", manager->CurrentXP());
        BattlePassManager::SetXP(0);
    }
    // A gain that leads from level 3 to 5 raises one event, with 5.
    if (manager->CurrentLevel() == currentLevel) return;
    currentLevel = manager->CurrentLevel();
    Log::Info("OnBattlePassLevelChanged Invoke");
    OnBattlePassLevelChanged.Raise(currentLevel);
}

}  // namespace romp
