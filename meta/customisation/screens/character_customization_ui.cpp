/*
 * Runs the screen on which skins are tried on, bought and worn. ShowParts rebuilds the outfit from
 * the catalogue, the owned skins and the stored look, then makes a button for each skin to be
 * shown in the chosen slot. A click leads to ApplyPart, which draws the choice and either saves
 * it, if it is owned, or keeps it in selectedVariant for sale. BuySelectedPart pays for that
 * variant and goes through ApplyPart again to wear it.
 */
#include "meta/customisation/screens/character_customization_ui.h"

#include "meta/customisation/character_skin_saver.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/shop_manager.h"
#include "meta/progression/battle_pass_manager.h"
#include "meta/progression/daily_bonus_manager.h"
#include "meta/services/analytics/analytics_manager.h"
#include "platform/base/log.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/storage/preference_store.h"
#include "platform/engine/ui/graphics/effects.h"

namespace romp {
namespace {

constexpr int PreviewPixels = 1024;

/// Where a skin is to be had, apart from the skin shop.
enum class SkinSource { None, BattlePass, DailyBonus, Shop };

SkinSource SourceOf(const Variant& variant) {
    const std::string& name = variant.Mesh.Name;
    // The first match wins: a skin found in both the battle pass and the shop counts as
    // BattlePass, so one source button at most is shown.
    if (BattlePassManager::Instance()->IsInBattlePass(name)) return SkinSource::BattlePass;
    if (DailyBonusManager::Instance()->IsInDailyBonus(name)) return SkinSource::DailyBonus;
    return ShopManager::ShopHasSkin(name) ? SkinSource::Shop : SkinSource::None;
}

bool CostsCrystals(const Variant& variant) { return variant.Type == VariantType::Elite; }

int PriceOf(const Variant& variant) { return CostsCrystals(variant) ? variant.Price.Crystals : variant.Price.Coins; }

bool CanAfford(const Variant& variant) {
    const CurrencyManager& currency = CurrencyManager::Instance();
    return CostsCrystals(variant) ? currency.CanAffordWithGems(PriceOf(variant))
                                  : currency.CanAffordWithCoins(PriceOf(variant));
}

void PayFor(const Variant& variant) {
    const int price = PriceOf(variant);
    if (CostsCrystals(variant)) {
        CurrencyManager::Instance().PurchaseWithGems(price);
    } else {
        CurrencyManager::Instance().PurchaseWithCoins(price);
    }
    Log::Info("{} {} withdrawn", price, CostsCrystals(variant) ? "crystals" : "coins");
    AnalyticsManager::ReportEvent(CostsCrystals(variant) ? "purchase_for_crystals" : "purchase_for_coins",
                                  EventParameters{}.Add("mesh", variant.Mesh.Name).Add("price", price).Text());
}

/// Takes the highlight from `highlighted` to `button`, which may be none.
void MoveHighlight(Ref<SceneObject>& highlighted, SceneObject* button) {
    if (Outline* outline = highlighted ? highlighted->Find<Outline>() : nullptr) outline->Destroy();
    highlighted = button;
    if (button) button->FindOrAdd<Outline>().Tint = Color{0, 1, 0, 1};
}

}  // namespace

void CharacterCustomizationUI::BuySelectedPart() {
    if (!selectedVariant) return Log::Warning("No part selected to buy.");
    // A reference of its own is needed, because ApplyPart below resets selectedVariant once the
    // skin is owned.
    Variant& bought = *selectedVariant;
    if (!CanAfford(bought)) return Log::Warning("Not enough currency to purchase an item.");

    PayFor(bought);
    // Must come before the next calls: SaveOwnedVariants stores only flagged variants, and
    // ApplyPart would treat an unflagged one as a try-on and leave the look unsaved.
    bought.IsPurchased = true;
    SaveOwnedVariants();
    // ApplyPart moves the highlight and sets selectedVariant together, so the highlighted button
    // is the one of the skin being bought.
    ShopPart& partButton = *selectedPartButton->Find<ShopPart>();
    partButton.Unlock();
    ApplyPart(shownType, &bought, partButton);
    // SavePurchasedItems raises nothing, so the purchase is announced here, once the skin is
    // stored and worn.
    OnItemPurchased().Raise(bought.Mesh.Name);
}

void CharacterCustomizationUI::OnCreate() {
    CreateRenderTexture();
    CreateCategoryButtons();
    Listen(buyForCoinsButton->OnClick, &CharacterCustomizationUI::BuySelectedPart);
    Listen(buyForCrystalsButton->OnClick, &CharacterCustomizationUI::BuySelectedPart);
}

void CharacterCustomizationUI::OnEnable() {
    cameraPivot->SetActive(true);
    characterInstance->GetTransform().SetLocalRotation(FromEuler({0, 180, 0}));
    // Rebuilding at each opening picks up skins and looks that changed elsewhere while the screen
    // was closed.
    ShowParts(PartType::Hair);
    AnalyticsManager::ReportEvent("shop");
}

void CharacterCustomizationUI::OnDisable() {
    if (cameraPivot) cameraPivot->SetActive(false);
    if (menuAvatarSkinApplier) menuAvatarSkinApplier->UpdateSkin();
}

void CharacterCustomizationUI::CreateRenderTexture() {
    // The camera draws into the very texture that the picture shows, so the preview needs no
    // copying step.
    renderCamera->Target = std::make_shared<RenderTexture>(PreviewPixels, PreviewPixels);
    characterImage->Sprite = renderCamera->Target;
}

void CharacterCustomizationUI::CreateCategoryButtons() {
    for (const PartType type : partsOrder) {
        SceneObject& button = categoryButtonTemplate->Instantiate(categoryButtonsParent.Get());
        button.Name = EnumName(type);
        Ref(button.FindBelow<Picture>())->Sprite = IconOf(type);
        // `type` is captured by value, since the loop variable is gone when the click comes.
        Listen(Ref(button.Find<Button>())->OnClick, [this, type] { ShowParts(type); });
    }
}

Sprite CharacterCustomizationUI::IconOf(PartType type) const {
    const auto slot = std::ranges::find(partDatabase->parts, type, &PartData::partType);
    return slot == partDatabase->parts.end() ? Sprite{} : slot->icon;
}

void CharacterCustomizationUI::ShowParts(PartType type) {
    // The click handlers and selectedVariant hold pointers into `parts`, which is replaced below,
    // so both are dropped before that.
    partClicks.clear();
    partsButtonsParent->DestroyChildren();
    selectedVariant = nullptr;
    ShowActionButtons(nullptr);

    parts = LoadParts(*partDatabase, partsOrder);
    // Ownership comes before the look. LoadPurchasedItems overwrites every flag when the list is
    // not empty, and LoadModelData then marks the first body as owned; the other way round, a list
    // without that body would lock it.
    LoadPurchasedItems();
    LoadModelData();
    DrawMesh();
    // This also holds when loading the look has just removed an unreadable text; the look on show
    // is then stored in its place.
    if (!CharacterSkinSaver::HasSave()) parts.SaveModelData();

    shownType = type;
    MoveHighlight(selectedCategoryButton, categoryButtonsParent->FindChild(EnumName(type)));
    Part* slot = parts.Find(type);
    if (!slot) return;
    // The null button clears a slot. Body gets none, so a character cannot be left without one
    // from this screen.
    if (type != PartType::Body) AddPartButton(*slot, nullptr);
    for (Variant& variant : slot->Variants) {
        // A skin that is neither owned nor for sale is still listed if it has a source, because
        // ShowActionButtons can then point to it.
        if (variant.CanBePurchased || variant.IsPurchased || SourceOf(variant) != SkinSource::None)
            AddPartButton(*slot, &variant);
    }
}

void CharacterCustomizationUI::LoadPurchasedItems() {
    const PurchasedItemsData owned = GetPurchasedItemsData();
    // The slots come fresh from LoadParts with every flag false, so an empty list needs no pass
    // over them.
    if (owned.Items.empty()) return;
    for (Part& slot : parts.Parts) {
        for (Variant& variant : slot.Variants) {
            // Every writer stores true; a listed skin is owned whatever its flag says, or it would be sold again.
            variant.IsPurchased = owned.Find(variant.Mesh.Name) != nullptr;
        }
    }
    Log::Info("Purchased items loaded: {}", Preferences().GetString(PurchasedItemsKey));
}

void CharacterCustomizationUI::ApplyDefaultItems() {
    Part* body = parts.Find(PartType::Body);
    if (!body || body->Variants.empty()) return;
    body->Variants.front().IsPurchased = true;
    body->EnableAndSelect(body->Variants.front());
}

void CharacterCustomizationUI::LoadModelData() {
    for (Part& slot : parts.Parts) slot.Disable();
    // Goes before the stored look, so that a look naming no known body skin still leaves the first
    // one on.
    ApplyDefaultItems();
    parts.LoadModelData();
}

void CharacterCustomizationUI::AddPartButton(const Part& slot, Variant* variant) {
    SceneObject& button = partButtonTemplate->Instantiate(partsButtonsParent.Get());
    button.Name = variant ? variant->Mesh.Name : "None";
    const Ref<ShopPart> part = button.Find<ShopPart>();
    // For a disabled slot the right side is null, which matches the button that clears it.
    const bool isWorn = variant == (slot.IsEnabled ? slot.SelectedVariant : nullptr);
    part->Show(variant, IconOf(slot.Type));
    part->SetApplied(isWorn && (!variant || variant->IsPurchased));
    if (isWorn) MoveHighlight(selectedPartButton, &button);
    const auto apply = [this, type = slot.Type, variant, part] { ApplyPart(type, variant, *part); };
    partClicks.push_back(Ref(button.Find<Button>())->OnClick.Subscribe(apply));
}

void CharacterCustomizationUI::ApplyPart(PartType type, Variant* variant, ShopPart& partButton) {
    // What an earlier try-on took off must not be saved as taken off.
    LoadModelData();
    // Say a hat is stored and an unowned full-body skin is tried on: the hat goes on screen only.
    // Choosing owned pants next starts from the stored look, so hat and pants are both worn and
    // saved.
    parts.ApplyPart(type, variant);
    DrawMesh();
    MoveHighlight(selectedPartButton, &partButton.Object());

    // Null here means an owned skin or a cleared slot, and only those reach the save below. An
    // unowned skin is drawn but neither stored nor marked as applied.
    selectedVariant = variant && !variant->IsPurchased ? variant : nullptr;
    ShowActionButtons(selectedVariant);
    if (selectedVariant) return;
    SelectVariantItemUI(partButton);
    parts.SaveModelData();
}

void CharacterCustomizationUI::SelectVariantItemUI(const ShopPart& partButton) {
    for (ShopPart* part : partsButtonsParent->FindAllBelow<ShopPart>()) part->SetApplied(part == &partButton);
}

void CharacterCustomizationUI::ShowActionButtons(const Variant* wanted) {
    const SkinSource source = wanted ? SourceOf(*wanted) : SkinSource::None;
    getInBattlePassButton->SetActive(source == SkinSource::BattlePass);
    getInDailyRewardButton->SetActive(source == SkinSource::DailyBonus);
    getInShopButton->SetActive(source == SkinSource::Shop);

    const auto showBuyButton = [&](Button& button, Label& price, VariantType type) {
        button.Object().SetActive(wanted && wanted->CanBePurchased && wanted->Type == type);
        // With `wanted` null the button has just been switched off, so leaving here also keeps the
        // lines below from dereferencing it.
        if (!button.Object().IsActive()) return;
        button.Interactable = CanAfford(*wanted);
        price.SetText(std::to_string(PriceOf(*wanted)));
    };
    // The type picks the button: a Common skin for sale shows only the coin button and an Elite
    // one only the crystal button.
    showBuyButton(*buyForCoinsButton, *buyForCoinsButtonText, VariantType::Common);
    showBuyButton(*buyForCrystalsButton, *buyForCrystalsButtonText, VariantType::Elite);
}

void CharacterCustomizationUI::SaveOwnedVariants() const {
    std::vector<std::string> owned;
    for (const Part& slot : parts.Parts) {
        for (const Variant& variant : slot.Variants) {
            // All slots are gathered, including the body that ApplyDefaultItems marked, so the
            // first purchase also lists that body. Names already stored are skipped by
            // SavePurchasedItems.
            if (variant.IsPurchased) owned.push_back(variant.Mesh.Name);
        }
    }
    SavePurchasedItems(owned);
}

}  // namespace romp
