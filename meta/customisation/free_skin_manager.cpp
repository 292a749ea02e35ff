/*
 * Runs the offer of one random skin in exchange for a rewarded ad. UpdateFreeSkin picks an offer
 * and announces it, BuyFreeSkin presents the ad, and PurchaseFreeSkin, the ad's callback, grants
 * the skin and moves on to the next.
 */
#include "meta/customisation/free_skin_manager.h"

#include "meta/customisation/owned_skins.h"
#include "meta/services/ads/ads.h"
#include "meta/services/first_instance.h"
#include "platform/base/log.h"

namespace romp {

const VariantData* FreeSkinManager::CurrentFreeSkin() {
    // The selector keeps its previous pick when it finds no other, so without isExhausted a skin
    // that is already owned would stay on offer.
    if (!Instance() || !Instance()->skinSelector || Instance()->isExhausted) return nullptr;
    return Instance()->skinSelector->GetSelectedVariant();
}

void FreeSkinManager::BuyFreeSkin() {
    Log::Info("Ad invoking");
    if (Ads::Inst() && CurrentFreeSkin()) Instance()->ad.Present();
}

void FreeSkinManager::OnCreate() {
    BecomeSceneInstance(*this, Instance());
    HasSelector();
}

void FreeSkinManager::OnEnable() {
    ListenWhileEnabled(OwnedSkins::OnItemPurchased(), [this](const std::string& skinName) {
        const VariantData* offer = CurrentFreeSkin();
        if (offer && offer->mesh.Name == skinName) UpdateFreeSkin();
    });
}

bool FreeSkinManager::HasSelector() const {
    if (!skinSelector) Log::Error("Skin Selector is null.");
    return static_cast<bool>(skinSelector);
}

void FreeSkinManager::UpdateFreeSkin() {
    if (!HasSelector()) return;
    const VariantData* offer = skinSelector->SelectRandomVariant();
    isExhausted = !offer;
    if (offer) {
        OnRandomSkinSelected().Raise(*offer);
    } else {
        OnRandomSkinNotExists().Raise();
    }
}

void FreeSkinManager::PurchaseFreeSkin() {
    // Taken before the purchase, because OnItemPurchased lets the listener of OnEnable replace the
    // current offer.
    const VariantData* skin = CurrentFreeSkin();
    if (!skin) return;
    OwnedSkins::PurchaseSkin(skin->mesh.Name);
    OnRandomSkinReceived().Raise(*skin);
    UpdateFreeSkin();
}

}  // namespace romp
