/*
 * Tests how looks are saved, worn, received from peers, priced and owned, in a small scene with
 * two avatars. Me shows the player's saved look, which Wear changes through MenuSkinApplier, while
 * Peer takes a look from JSON or at random. The tests of looks compare the mesh names that an
 * avatar's pieces carry, and those of ownership read the list kept in the preferences.
 */
#include <gmock/gmock.h>

#include "meta/customisation/character_skin_saver.h"
#include "meta/customisation/owned_skins.h"
#include "meta/customisation/random_free_skin_selector.h"
#include "meta/customisation/skin_appliers.h"
#include "platform/engine/render/animation/figure.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Skins : testing::Test {
    Skins() {
        App.Open(R"([{"Template": "meta/Managers", "With": {"MenuCharacter": "Me"}},
                     {"Name": "Me", "Template": "meta/Avatar", "With": {"WearsSavedLook": true}},
                     {"Name": "Peer", "Template": "meta/Avatar", "RandomFreeSkinSelector": {"partDatabase": "parts"}}])");
    }

    std::vector<std::string> WornBy(std::string_view model) {
        std::vector<std::string> worn;
        for (const SkinnedModel* piece : App.Object(model).FindAllBelow<SkinnedModel>()) {
            // The size of the literal is 6 with its closing null, which just covers the folder and
            // its slash: skins/Hat_Cap_001 becomes Hat_Cap_001. Pieces without a mesh are left
            // out.
            if (piece->Mesh) worn.push_back(piece->Mesh.Name().substr(std::size("skins")));
        }
        return worn;
    }
    AvatarSkinApplier& Peer() { return *App.Object("Peer").Find<AvatarSkinApplier>(); }
    void Wear(std::string_view skin) { ASSERT_TRUE(App.The<MenuSkinApplier>().Parts.WearSkin(skin)); }

    MetaApp App;
};

TEST_F(Skins, ANewPlayerWearsTheYellowBody) {
    std::string expected;
    for (int type = 0; type < 12; ++type) {
        // Each entry starts with a comma, and substr(1) below drops the first. Type 4, the body,
        // is the one part enabled among types 0 to 11.
        expected += type == 4 ? R"(,{"Type":4,"IsEnabled":true,"MeshName":"Body_Yellow_001"})"
                              : fmt::format(R"(,{{"Type":{},"IsEnabled":false,"MeshName":""}})", type);
    }
    EXPECT_EQ(CharacterSkinSaver::LoadJson(), R"({"Parts":[)" + expected.substr(1) + "]}");
    // Loading makes up the default look without saving it.
    EXPECT_FALSE(CharacterSkinSaver::HasSave());
    EXPECT_THAT(WornBy("Me"), ElementsAre("Body_Yellow_001"));
}

TEST_F(Skins, ASuitAndTheGarmentsExcludeEachOther) {
    Wear("Hat_Cap_001");
    Wear("Shoe_Boots_001");
    EXPECT_THAT(WornBy("Me"), ElementsAre("Hat_Cap_001", "Body_Yellow_001", "Shoe_Boots_001"));
    // The suit takes off the hat and shoes but leaves the body. The next hat takes off the suit,
    // and the shoes do not come back.
    Wear("FullBody_Bee_001");
    EXPECT_THAT(WornBy("Me"), ElementsAre("Body_Yellow_001", "FullBody_Bee_001"));
    Wear("Hat_Top_001");
    EXPECT_THAT(WornBy("Me"), ElementsAre("Hat_Top_001", "Body_Yellow_001"));
}

TEST_F(Skins, AGiftIsPutOnTheLookAsItIsNow) {
    Wear("Hat_Cap_001");
    // Changes the saved look behind the applier's back. The next Wear must build on it, so the
    // body is red and the cap stays off.
    CharacterSkinSaver::Save({{{PartType::Body, true, "Body_Red_001"}, {PartType::Hat, false, ""}}});
    Wear("Shoe_Boots_001");
    EXPECT_THAT(WornBy("Me"), ElementsAre("Body_Red_001", "Shoe_Boots_001"));
}

TEST_F(Skins, APeersLookIsDrawnInTeamColoursAndABadOneChangesNothing) {
    // Two of the three parts must be dropped: type 99 is no part, and the last mesh name leads out
    // of the skins folder. The hat is worn, and the body, which no part names, is the yellow one.
    Peer().ApplySkinFromJson(R"({"Parts":[{"Type":99,"IsEnabled":true,"MeshName":"Hat_Cap_001"},
        {"Type":3,"IsEnabled":true,"MeshName":"Hat_Top_001"},{"Type":0,"IsEnabled":true,"MeshName":"../props/Coin"}]})",
                             Team::RedTeam);
    EXPECT_EQ(App.Object("Peer").FindBelow<SkinnedModel>()->Material.Name(), "CharacterRed");

    const std::string invalid = "JSON data is invalid", incomplete = "Invalid JSON data provided.";
    // Text that does not parse, or has a root or field of the wrong kind, is invalid, and one bad
    // part spoils the whole. null and {} parse but hold no parts.
    for (const auto& [text, warning] :
         std::vector<std::pair<std::string, std::string>>{{"", "Empty JSON data provided."},
                                                          {"hat", invalid},
                                                          {std::string(5000, '['), invalid},
                                                          {"[]", invalid},
                                                          {R"({"Parts":[{"Type":3},{"Type":"x"}]})", invalid},
                                                          {"null", incomplete},
                                                          {"{}", incomplete}}) {
        App.Logged.Warnings.clear();
        Peer().ApplySkinFromJson(text, Team::None);
        EXPECT_THAT(App.Logged.Warnings, ElementsAre(warning)) << text;
    }
    EXPECT_THAT(WornBy("Peer"), ElementsAre("Hat_Top_001", "Body_Yellow_001"));
}

TEST_F(Skins, ARandomLookAlwaysHasABody) {
    for (int look = 0; look < 30; ++look) {
        Peer().GenerateRandomSkin(Team::None);
        EXPECT_THAT(WornBy("Peer"), testing::Contains(testing::StartsWith("Body_")));
    }
}

TEST_F(Skins, APriceOfZeroInItsOwnCurrencyIsTheSlotsDefault) {
    const auto catalogue = ReadJsonAs<PartDatabase>(Json::Parse(R"({"parts": [{"partType": "Hat", "variants": [
        {"mesh": "Hat_Cap_001", "price": {"Crystals": 7}}, {"mesh": "Hat_Top_001", "price": {"Coins": 120}},
        {"mesh": "Hat_Crown_001", "type": "Elite", "price": {"Coins": 7}},
        {"mesh": "Hat_Party_001", "type": "Elite", "price": {"Crystals": 40}}]}]})",
                                                                "test"));
    const Outfit outfit = LoadParts(catalogue, DefaultPartsOrder());
    ASSERT_EQ(outfit.Parts.size(), 1u);
    std::vector<Price> prices;
    for (const Variant& variant : outfit.Parts[0].Variants) prices.push_back(variant.Price);
    // Coins come first, crystals second. Plain variants are priced in coins and Elite ones in
    // crystals, and an amount in the other currency does not count. So the cap's 7 crystals leave
    // 0 coins and give the default of 300 and 25, the crown's 7 coins give 1000 and 50, and the
    // other two prices stand.
    EXPECT_THAT(prices, ElementsAre(Price{300, 25}, Price{120, 0}, Price{1000, 50}, Price{0, 40}));
}

TEST_F(Skins, ASkinIsGrantedOnce) {
    int announced = 0;
    const Subscription listening = OwnedSkins::OnItemPurchased().Subscribe([&](const std::string&) { ++announced; });
    OwnedSkins::PurchaseSkin("Body_Yellow_001");
    OwnedSkins::PurchaseSkin("Body_Yellow_001");
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(App.Logged.Errors, ElementsAre("Purchase already exists"));
    EXPECT_EQ(Preferences().GetString("PurchasedItems"),
              R"({"Items":[{"MeshName":"Body_Yellow_001","IsPurchased":true}]})");
}

TEST_F(Skins, AnUnreadableListLosesNoSkinThatItStillNames) {
    const auto owned = [] {
        std::vector<std::string> names;
        for (const PurchasedItem& item : OwnedSkins::GetPurchasedItemsData().Items) names.push_back(item.MeshName);
        return names;
    };
    OwnedSkins::PurchaseSkin("Hat_Cap_001");
    OwnedSkins::PurchaseSkin("FullBody_Bee_001");
    const std::string sound = Preferences().GetString("PurchasedItems");
    // The first text is cut off inside a field name; the second parses but holds a 1 where a true
    // belongs. Reading either must find both skins and write the sound list back.
    for (
        const std::string damage :
        {R"({"Items":[{"MeshName":"Hat_Cap_001","IsPurchased":true},{"MeshName":"FullBody_Bee_001","IsPurch)",
         R"({"Items":[{"MeshName":"Hat_Cap_001","IsPurchased":true},{"MeshName":"FullBody_Bee_001","IsPurchased":1}]})"}) {
        Preferences().SetString("PurchasedItems", damage);
        EXPECT_THAT(owned(), ElementsAre("Hat_Cap_001", "FullBody_Bee_001")) << damage;
        EXPECT_EQ(Preferences().GetString("PurchasedItems"), sound);
    }

    // A list begun afresh after the damage was set aside, as before this was mended.
    Preferences().SetString("PurchasedItems", R"({"Items":[{"MeshName":"Shoe_Boots_001","IsPurchased":true}]})");
    // The skins set aside return ahead of the fresh list: cap and bee, then the boots, then the
    // new hat. The bee counts as owned again, so buying it is an error.
    OwnedSkins::PurchaseSkin("Hat_Top_001");
    OwnedSkins::PurchaseSkin("FullBody_Bee_001");
    EXPECT_THAT(owned(), ElementsAre("Hat_Cap_001", "FullBody_Bee_001", "Shoe_Boots_001", "Hat_Top_001"));
    EXPECT_THAT(App.Logged.Errors, testing::Contains("Purchase already exists"));
}

TEST_F(Skins, FreeOffersRunOutWithoutRepeatingOrGivingAwayExclusives) {
    auto& selector = App.The<RandomFreeSkinSelector>();
    // Buying each offer takes it out of the next choice, so the loop ends at null when none is
    // left. The assertion keeps a repeated offer from looping for ever.
    while (const VariantData* skin = selector.SelectRandomVariant()) {
        ASSERT_FALSE(OwnedSkins::IsPurchased(skin->mesh.Name));
        OwnedSkins::PurchaseSkin(skin->mesh.Name);
    }
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Cap_001"));
    EXPECT_FALSE(OwnedSkins::IsPurchased("FullBody_Dino_001"));
    EXPECT_THAT(App.Logged.Warnings, testing::Contains(HasSubstr("can be unlocked for ad is empty")));
}

}  // namespace

}  // namespace romp
