#pragma once

#include "meta/customisation/random_free_skin_selector.h"
#include "meta/services/ads/ad_providers.h"

namespace romp {

/// Keeps one skin on offer for a rewarded ad. It goes with the menu scene, and stores nothing of the offer.
class FreeSkinManager final : public Component {
public:
    static constexpr const char* FREE_SKIN_PLACEMENT = "free_skin";

    static inline PerEngine<Ref<FreeSkinManager>> Instance;
    static inline PerEngine<ObserverList<const VariantData&>> OnRandomSkinSelected;
    static inline PerEngine<ObserverList<const VariantData&>> OnRandomSkinReceived;
    static inline PerEngine<ObserverList<>> OnRandomSkinNotExists;

    /// Null when nothing is left to offer.
    static const VariantData* CurrentFreeSkin();
    /// Shows the ad, and grants the offer if it is watched to the end.
    static void BuyFreeSkin();

    ROMP_FIELDS(skinSelector)

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { UpdateFreeSkin(); }

    /// Logs when it has none.
    bool HasSelector() const;
    void UpdateFreeSkin();
    void PurchaseFreeSkin();

    Ref<RandomFreeSkinSelector> skinSelector;
    bool isExhausted = false;
    RewardedAdProvider ad{FREE_SKIN_PLACEMENT, [this] { PurchaseFreeSkin(); }};
};

}  // namespace romp
