/*
 * Tests choosing, buying and wearing skins, and the two characters that show them. SkinShop
 * follows a skin from its slot and part to payment, then to the preview, the menu character, the
 * saved look and a match. Trying on changes the preview alone, while an owned skin is saved when
 * chosen. MenuCharacter then covers the robot in the menu itself, which turns with a drag and
 * jumps at a tap.
 */
#include "client/match/characters/player_view_provider.h"
#include "meta/customisation/character_skin_saver.h"
#include "meta/customisation/owned_skins.h"
#include "platform/engine/render/camera/camera.h"
#include "tests/client/front_end/meta_screens/menu_visit.h"

namespace romp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SkinShop : public MenuVisit {
protected:
    // Opens the page only if it is not showing, so a test can choose several skins in one visit.
    // The slot comes first, because it decides which parts are listed.
    void Choose(const std::string& slot, const std::string& skin) {
        if (!Screen().IsShown("SkinShop")) Press("SkinsButton");
        Press("Categories/" + slot);
        Press("Parts/" + skin);
    }
};
INSTANTIATE_TEST_SUITE_P(Menu, SkinShop, BothMenus);

TEST_P(SkinShop, AHatIsPaidOnceAndWornInTheMenuAndAfterARestart) {
    // One coin short of the price, so the button shows 300 but cannot be pressed.
    Own(299, 0);
    Choose("Hat", "Hat_Cap_001");
    EXPECT_EQ(Screen().TextOf("BuyForCoins"), "300");
    EXPECT_FALSE(Screen().CanPress("BuyForCoins"));
    EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());

    // Enough for two purchases, so that a double charge would show as 50 left and not 350.
    Own(650, 0);
    Press("Parts/Hat_Cap_001");
    DoubleClick("BuyForCoins");
    EXPECT_EQ(Wallet(), "350 coins, 0 gems");
    EXPECT_TRUE(Screen().IsShown("Hat_Cap_001/AppliedImage"));
    EXPECT_FALSE(Screen().IsShown("Hat_Cap_001/LockedImage"));
    EXPECT_FALSE(Screen().IsShown("None/AppliedImage"));
    EXPECT_THAT(game->Events(), Contains("shop").Times(1));
    EXPECT_THAT(game->Events(), Contains(R"(purchase_for_coins {"mesh":"Hat_Cap_001","price":300})").Times(1));

    Press("SkinShop/CloseButton");
    // The list must match exactly, in order: the hat joins the default body and replaces nothing.
    EXPECT_THAT(SkinsOn("MenuCharacter"), ElementsAre("Hat_Cap_001", "Body_Yellow_001"));
    Restart();
    EXPECT_THAT(SkinsOn("MenuCharacter"), ElementsAre("Hat_Cap_001", "Body_Yellow_001"));
    EXPECT_EQ(Wallet(), "350 coins, 0 gems");
}

TEST_P(SkinShop, TwoDaysOfRewardsBuyAHatThatIsWornInAMatch) {
    for (const char* button : {"ShopButton", "welcome_gift/BuyButton", "OkButton", "Shop/CloseButton", "DailyButton",
                               "DailyWindow/ClaimButton", "DailyWindow/CloseButton"})
        Press(button);
    // The coins come to exactly the price of the cap: 100 from the welcome gift, 50 from day one
    // and 150 from the doubled second day make 300. A change to any of these amounts can break
    // this test.
    game->Date.Now += std::chrono::days{1};
    Press("DailyButton");
    Press("ExtraButton");
    WatchAd(*game);
    Press("DailyWindow/CloseButton");

    Choose("Hat", "Hat_Cap_001");
    for (const char* button : {"BuyForCoins", "SkinShop/CloseButton", "OfflineButton", "L1_Meadow/NewGameButton"})
        Press(button);
    ASSERT_TRUE(game->RunUntil([] { return Scenes().Find<PlayerView>() != nullptr; }));
    // The player's view can exist before it is dressed, so it gets two steps more.
    game->Step(2);
    EXPECT_THAT(SkinsOn(game->The<PlayerView>().Object()), ElementsAre("Hat_Cap_001", "Body_Yellow_001"));
}

TEST_P(SkinShop, AListedSkinIsOwnedWhateverItsFlagSays) {
    // Written straight into the saved preferences, since the purchase call could not be relied on
    // to leave the flag false. Being in the list is what counts.
    Preferences().SetString("PurchasedItems", R"({"Items":[{"MeshName":"Hat_Cap_001","IsPurchased":false}]})");
    Own(650, 0);
    Choose("Hat", "Hat_Cap_001");
    EXPECT_FALSE(Screen().IsShown("BuyForCoins"));
    EXPECT_FALSE(Screen().IsShown("Hat_Cap_001/LockedImage"));
    EXPECT_TRUE(Screen().IsShown("Hat_Cap_001/AppliedImage"));
    EXPECT_EQ(Wallet(), "650 coins, 0 gems");
}

TEST_P(SkinShop, AnEliteSkinCostsGems) {
    // Coins are plentiful, yet just the 25 gems may be taken, which leaves 5.
    Own(5000, 30);
    Choose("Hair", "Hair_Spikes_001");
    EXPECT_FALSE(Screen().IsShown("BuyForCoins"));
    Press("BuyForCrystals");

    EXPECT_EQ(Wallet(), "5000 coins, 5 gems");
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hair_Spikes_001"));
    EXPECT_THAT(game->Events(), Contains(R"(purchase_for_crystals {"mesh":"Hair_Spikes_001","price":25})"));
}

TEST_P(SkinShop, ATryOnLeavesNoTraceInTheSavedLook) {
    OwnedSkins::PurchaseSkin("FullBody_Bee_001");
    Choose("FullBody", "FullBody_Bee_001");
    // The suit is owned, so choosing it has saved it. This text is the look that trying on must
    // not alter.
    const std::string suited = CharacterSkinSaver::LoadJson();

    Choose("Hat", "Hat_Top_001");
    // A hat and a full-body suit are not worn together, so the preview drops the suit for as long
    // as the hat is tried on.
    EXPECT_THAT(SkinsOn("PreviewCharacter"), ElementsAre("Hat_Top_001", "Body_Yellow_001"));
    Press("Parts/None");
    EXPECT_EQ(CharacterSkinSaver::LoadJson(), suited);

    Press("Parts/Hat_Top_001");
    // Changing the slot ends the try-on, and the preview returns to the saved suit.
    Press("Categories/Shoe");
    EXPECT_THAT(SkinsOn("PreviewCharacter"), ElementsAre("Body_Yellow_001", "FullBody_Bee_001"));
    EXPECT_FALSE(Screen().IsShown("BuyForCoins"));

    Press("Parts/Shoe_Boots_001");
    // Leaving with Escape while the boots are still on trial must discard them too.
    game->Press(Key::Escape);
    EXPECT_THAT(SkinsOn("MenuCharacter"), ElementsAre("Body_Yellow_001", "FullBody_Bee_001"));
}

TEST_P(SkinShop, ASkinThatIsNotForSaleLeadsToWhereItIsWon) {
    struct Case {
        std::string Skin, Hint, Window;
    };
    for (const auto& [skin, hint, window] :
         {Case{"FullBody_Bee_001", "GetInPass", "BattlePass"},
          Case{"FullBody_Penguin_001", "GetInDaily", "DailyWindow"}, Case{"FullBody_Dino_001", "GetInShop", "Shop"}}) {
        // Works whether or not the page survived the last hint, as Choose reopens it when needed.
        Choose("FullBody", skin);
        EXPECT_FALSE(Screen().IsShown("BuyForCrystals"));
        EXPECT_THAT(Screen().LayoutFaults(), IsEmpty());
        Press(hint);
        // This is the close button of the expected window, so the hint has to have led there.
        Press(window + "/CloseButton");
    }

    // The season is over, and its skins are listed only for those who have them.
    OwnedSkins::PurchaseSkin("FullBody_Astronaut_001");
    game->Date.Now += std::chrono::years{20};
    Choose("FullBody", "FullBody_Astronaut_001");
    EXPECT_FALSE(Screen().IsShown("Parts/FullBody_Bee_001"));
}

TEST_P(SkinShop, ThePreviewTurnsAndFacesThePlayerAgainWhenReopened) {
    Press("SkinsButton");
    // The reference is used again after the page has closed and reopened, so the preview must be
    // hidden and not rebuilt.
    const Transform& preview = game->Object("PreviewCharacter").GetTransform();
    const Vector2 from = Screen().PointOf("PressArea");
    game->Swipe(from, from + Vector2{180, 0});
    // A drag turns it by half a degree per unit: 180 units take it from facing the player, at 180
    // degrees, to 90, where the forward x is 1.
    EXPECT_NEAR(preview.Forward().x, 1, 0.01);
    EXPECT_EQ(Camera::Main(), nullptr) << "the page hides the world";

    Press("SkinShop/CloseButton");
    EXPECT_NE(Camera::Main(), nullptr);
    Press("SkinsButton");
    EXPECT_NEAR(preview.Forward().z, -1, 0.01);
}

class MenuCharacter : public MenuVisit {
protected:
    Transform& Robot() { return game->Object("MenuCharacter").GetTransform(); }
    static Vector2 Middle() { return AppDisplay().Size / 2.f; }

    // Steps 60 frames and returns the greatest height seen after a step. The game has moved on by
    // those frames afterwards, so a jump has had time to land. Heights below 0 are reported as 0.
    float HighestPointOfASecond() {
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game->Step();
            highest = std::max(highest, Robot().Position().y);
        }
        return highest;
    }
};
INSTANTIATE_TEST_SUITE_P(Menu, MenuCharacter, testing::Values(MenuLoad::AfterAMatch));

TEST_P(MenuCharacter, JumpsAtATapButNotAgainInTheAir) {
    game->Swipe(Middle(), Middle() + Vector2{20, 0});
    game->RunFor(0.3);
    // This click comes 0.3 seconds after the first press. The peak must stay at a single jump's
    // 0.8, with the robot back on the ground when the frames are over.
    game->Click(Middle() + Vector2{0, 150});
    EXPECT_NEAR(HighestPointOfASecond(), 0.8, 0.1);
    EXPECT_NEAR(Robot().Position().y, 0, 0.001);

    game->Click(Middle());
    EXPECT_NEAR(HighestPointOfASecond(), 0.8, 0.1);
}

TEST_P(MenuCharacter, TurnsWithADragAndIgnoresPressesThatAreNotOnIt) {
    Robot().SetRotation(NoRotation);
    game->Swipe(Middle(), Middle() + Vector2{100, 40});
    // 100 units across make 50 degrees, and the 40 units upwards count for nothing.
    EXPECT_NEAR(Robot().Forward().x, std::sin(glm::radians(-50.f)), 0.001);

    game->Tap(Middle() - Vector2{300, 0});
    EXPECT_NEAR(HighestPointOfASecond(), 0, 0.001);
    // The window now covers the robot, so a tap on the same spot must not reach it.
    Press("DailyButton");
    game->Tap(Middle());
    EXPECT_NEAR(HighestPointOfASecond(), 0, 0.001);
}

}  // namespace
}  // namespace romp
