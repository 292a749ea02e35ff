#pragma once

#include "meta/services/ads/ad_providers.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// What a level pays. The extra values, and the gems, take the place of the plain ones after an ad.
struct LevelReward {
    int CoinsValue = 0;
    int BattlePassXPValue = 0;
    int ExtraCoinsValue = 0;
    int GemsValue = 0;
    int ExtraBattlePassXPValue = 0;

    ROMP_FIELDS(CoinsValue, BattlePassXPValue, ExtraCoinsValue, GemsValue, ExtraBattlePassXPValue)
};

/// Offers the level's plain reward and its extra reward, pays one of them once, and then offers the way to the menu.
class GameResultScreen final : public Component {
public:
    static constexpr const char* WIN_EXTRA_BONUS = "Win_extra_bonus";

    /// One of the two offers. It may lack the labels for gems and experience.
    struct RewardView {
        Ref<Label> coinsText;
        Ref<Label> gemsText;
        Ref<Label> starsText;
        Ref<SceneObject> stamp;
        Ref<Button> ClaimButton;

        ROMP_FIELDS(coinsText, gemsText, starsText, stamp, ClaimButton)

        void SetRewards(const LevelReward& reward) const;
        void SetRewardsExtra(const LevelReward& reward) const;
        void SetRewards(int coinsValue, int gemsValue, int starsValue) const;
        /// Takes the button away, and stamps the offer that was taken.
        void Hide(bool isClaimed) const;
    };

    void Show();
    void Hide();
    void Claim();
    void TryClaimWithExtra();
    void ClaimWithExtra();
    static void BackInMainMenu();

    ROMP_FIELDS(levelsRewardsConfig, mainMenuButton, genericReward, extraReward)

private:
    void OnCreate() override;
    void Start() override { Object().SetActive(false); }
    /// False when a reward has been claimed already.
    bool CloseOffers(bool extraIsClaimed);
    void ReportClaim(std::string_view eventName) const;

    Asset<LevelReward> levelsRewardsConfig;
    Ref<Button> mainMenuButton;
    RewardView genericReward;
    RewardView extraReward;
    RewardedAdProvider extraAd{WIN_EXTRA_BONUS, [this] { ClaimWithExtra(); }};
    bool isClaimed = false;
};

}  // namespace romp
