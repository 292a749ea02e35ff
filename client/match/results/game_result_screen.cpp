/*
 * Pays the level's reward at most once per screen. The plain button leads straight to Claim, while
 * the extra button only presents an ad, whose callback then runs ClaimWithExtra. Both payments
 * pass through CloseOffers first, which sets isClaimed before anything is paid, so the first to
 * arrive wins and the other pays nothing. CloseOffers also brings up the menu button.
 */
#include "client/match/results/game_result_screen.h"

#include "client/match/entry/connection_manager.h"
#include "client/match/results/battle_pass_xp_provider.h"
#include "client/match/results/coins_provider.h"
#include "client/match/windows/match_windows.h"
#include "meta/economy/currency_manager.h"
#include "meta/services/ads/ads.h"
#include "meta/services/analytics/analytics_manager.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {
namespace {

// Looked up at each payment, so the scene must hold a CoinsProvider when a reward is claimed.
void AddCoins(int value) { Ref(Scenes().Find<CoinsProvider>())->AddCoins(value); }

}  // namespace

void GameResultScreen::RewardView::SetRewards(const LevelReward& reward) const {
    SetRewards(reward.CoinsValue, reward.GemsValue, reward.BattlePassXPValue);
}

void GameResultScreen::RewardView::SetRewardsExtra(const LevelReward& reward) const {
    SetRewards(reward.ExtraCoinsValue, reward.GemsValue, reward.ExtraBattlePassXPValue);
}

void GameResultScreen::RewardView::SetRewards(int coinsValue, int gemsValue, int starsValue) const {
    coinsText->SetText(std::to_string(coinsValue));
    stamp->SetActive(false);
    if (gemsText) gemsText->SetText(std::to_string(gemsValue));
    // The stars are the battle pass experience.
    if (starsText) starsText->SetText(std::to_string(starsValue));
}

void GameResultScreen::RewardView::Hide(bool isClaimed) const {
    stamp->SetActive(isClaimed);
    ClaimButton->Object().SetActive(false);
}

void GameResultScreen::OnCreate() {
    Listen(genericReward.ClaimButton->OnClick, &GameResultScreen::Claim);
    Listen(extraReward.ClaimButton->OnClick, &GameResultScreen::TryClaimWithExtra);
    Listen(mainMenuButton->OnClick, &BackInMainMenu);
    genericReward.SetRewards(*levelsRewardsConfig);
    extraReward.SetRewardsExtra(*levelsRewardsConfig);
}

void GameResultScreen::Show() { OpenMatchWindow(Object()); }

void GameResultScreen::Hide() {
    AudioSystem::Play(SoundType::CloseWindow);
    CloseMatchWindow(Object());
}

void GameResultScreen::Claim() {
    if (!CloseOffers(false)) return;
    AddCoins(levelsRewardsConfig->CoinsValue);
    BattlePassXPProvider::GainXP(levelsRewardsConfig->BattlePassXPValue);
    ReportClaim("win_or_lose_close");
    // Comes last, when the reward is already paid and reported. Only the plain claim does this, as
    // the extra one has had its ad.
    if (Ads::AreOn() && Ads::Inst()->IsReadyInterstitial()) Ads::Inst()->ShowInterstitial();
}

void GameResultScreen::TryClaimWithExtra() {
    // Once a reward is claimed, an ad would earn nothing, because ClaimWithExtra would stop at
    // CloseOffers.
    if (!isClaimed) extraAd.Present();
}

void GameResultScreen::ClaimWithExtra() {
    // Checked again because the plain reward may have been claimed between the button press and
    // the ad's callback.
    if (!CloseOffers(true)) return;
    AddCoins(levelsRewardsConfig->ExtraCoinsValue);
    CurrencyManager::Instance().AddGems(levelsRewardsConfig->GemsValue);
    BattlePassXPProvider::GainXP(levelsRewardsConfig->ExtraBattlePassXPValue);
    ReportClaim("win_or_lose_with_extra_close");
}

void GameResultScreen::BackInMainMenu() { ConnectionManager::Disconnect(); }

bool GameResultScreen::CloseOffers(bool extraIsClaimed) {
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which stop here.
    if (std::exchange(isClaimed, true)) return false;
    // With extraIsClaimed true, the plain offer gets Hide(false) and no stamp, and the extra one
    // gets Hide(true) and the stamp.
    genericReward.Hide(!extraIsClaimed);
    extraReward.Hide(extraIsClaimed);
    mainMenuButton->Object().SetActive(true);
    return true;
}

void GameResultScreen::ReportClaim(std::string_view eventName) const {
    AnalyticsManager::ReportEvent(
        eventName, EventParameters{}.Add("scene", Scenes().ActiveSceneName()).Add("go", Object().Name).Text());
}

}  // namespace romp
