/*
 * Covers the two ways to get a skin for nothing: the free offer, paid for by watching an ad, and
 * the gift for entering a name. FreeSkinManager picks the current offer and moves on once that
 * skin is owned, so the tests note the offer's name before they take it. The results are read from
 * the saved purchases, from the pictures on screen and from what the menu character wears.
 */
#include "client/front_end/extras/ui_thanks_for_installing.h"
#include "meta/customisation/free_skin_manager.h"
#include "meta/customisation/owned_skins.h"
#include "meta/services/ads/ads.h"
#include "tests/client/front_end/meta_screens/menu_visit.h"

namespace romp {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class FreeSkin : public MenuVisit {
protected:
    // Needs an offer to exist, because the result of CurrentFreeSkin is dereferenced unchecked.
    static std::string Offer() { return FreeSkinManager::CurrentFreeSkin()->mesh.Name; }
    static std::vector<PurchasedItem> Owned() { return OwnedSkins::GetPurchasedItemsData().Items; }
    bool Pictures(std::string_view image, const std::string& skin) {
        // Compares the sprite itself with the one filed under the skin's name, so a picture of
        // another skin fails even if it looks alike.
        return Screen().Shown(image).Find<Picture>()->Sprite == Sprite::Named("skins/" + skin);
    }
};
INSTANTIATE_TEST_SUITE_P(Menu, FreeSkin, BothMenus);

TEST_P(FreeSkin, OnlyAnAdWatchedToItsEndGivesTheSkin) {
    const std::string offer = Offer();
    EXPECT_TRUE(Pictures("FreeSkinButton/Icon", offer));
    Press("FreeSkinButton");
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    Press("WatchAdButton");
    CloseAd(*game);
    EXPECT_THAT(Owned(), IsEmpty());

    AwaitAds(*game);
    DoubleClick("WatchAdButton");
    WatchAd(*game);
    game->RunFor(1);
    EXPECT_THAT(Owned(), SizeIs(1));
    EXPECT_TRUE(Pictures("NewSkinWindow/SkinImage", offer));
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    // Owning the skin does not put it on; that waits for WearButton.
    EXPECT_THAT(SkinsOn("MenuCharacter"), Not(Contains(offer)));

    Press("WearButton");
    Press("ThanksButton");
    EXPECT_THAT(SkinsOn("MenuCharacter"), Contains(offer));
    EXPECT_NE(Offer(), offer);
    EXPECT_TRUE(Screen().CanPress("PlayButton"));
}

TEST_P(FreeSkin, TheOfferOpensByItselfAndShowsTheSkinThatItGives) {
    // Restart closes the offer, so another return from a match is needed to see it open unasked.
    ReturnFromAMatch();
    EXPECT_TRUE(Pictures("FreeSkinWindow/SkinImage", Offer()));

    const std::string boughtElsewhere = Offer();
    OwnedSkins::PurchaseSkin(boughtElsewhere);
    // One step lets the open window notice that its skin has been bought and change to the next.
    game->Step();
    const std::string offer = Offer();
    EXPECT_NE(offer, boughtElsewhere);
    EXPECT_TRUE(Pictures("FreeSkinWindow/SkinImage", offer));

    Press("WatchAdButton");
    // The ad is already running when the window goes, and its reward must still arrive.
    game->Object("FreeSkinWindow").SetActive(false);
    WatchAd(*game);
    EXPECT_TRUE(OwnedSkins::IsPurchased(offer));
}

TEST_P(FreeSkin, WithAdsRemovedEverySkinComesAtOnceUntilNoneIsLeft) {
    Ads::Inst()->PurchaseAds();
    for (std::size_t taken = 1; Screen().IsShown("FreeSkinButton"); ++taken) {
        Press("FreeSkinButton");
        Press("WatchAdButton");
        // One press gives one skin with no ad between. The assertion also ends the test if a skin
        // fails to arrive, where the button might otherwise stay and the loop never finish.
        ASSERT_THAT(Owned(), SizeIs(taken));
        Press("LaterButton");
    }

    const std::size_t all = Owned().size();
    // With nothing left to offer, neither a direct call nor showing the window may add a skin or
    // cover the play button.
    FreeSkinManager::BuyFreeSkin();
    game->Object("FreeSkinWindow").SetActive(true);
    EXPECT_THAT(Owned(), SizeIs(all));
    EXPECT_TRUE(Screen().CanPress("PlayButton"));
    Restart();
    EXPECT_FALSE(Screen().IsShown("FreeSkinButton"));
}

using Gift = MenuVisit;
INSTANTIATE_TEST_SUITE_P(Menu, Gift, BothMenus);

TEST_P(Gift, IsGivenOnceForItsNameInAnyCase) {
    // A longer word with a similar beginning must not match, while mixed case must.
    UIThanksForInstalling::Instance()->AddFreeSkin("parties");
    EXPECT_FALSE(Screen().IsShown("GiftWindow"));

    UIThanksForInstalling::Instance()->AddFreeSkin("PARty");
    game->RunFor(0.5);
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
    Press("GiftWindow/WearButton");
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Party_001"));
    EXPECT_THAT(SkinsOn("MenuCharacter"), Contains("Hat_Party_001"));

    Restart();
    UIThanksForInstalling::Instance()->AddFreeSkin("party");
    EXPECT_FALSE(Screen().IsShown("GiftWindow"));
}

}  // namespace
}  // namespace romp
