/*
 * Implements the steps shared by the menu tests: starting the app again, coming back from a match,
 * pressing buttons and reading what is shown. Restart replaces the game but keeps the data folder
 * and the calendar, so progress has to survive by being saved.
 */
#include "tests/client/front_end/meta_screens/menu_visit.h"

#include "client/match/entry/connection_manager.h"
#include "meta/customisation/part_database.h"
#include "meta/economy/currency_manager.h"
#include "platform/engine/render/animation/figure.h"

namespace romp {

void MenuVisit::Restart(std::chrono::days later) {
    // Read before emplace, which destroys the old game and its calendar before it builds the new
    // one. The first start has no game and takes the calendar's default.
    const LocalTime now = (game ? game->Date.Now : ManualCalendar{}.Now) + later;
    game.emplace(TestGameOptions{.Data = &data, .ClosesOffers = false});
    game->Date.Now = now;
    game->LaunchToMenu();
    AwaitAds(*game);
    if (GetParam() == MenuLoad::AfterAMatch) ReturnFromAMatch();
    game->RunFor(0.5);
    // The offer may be absent, for example when no free skin is left.
    if (Screen().CanPress("FreeSkinWindow/CloseButton")) Press("FreeSkinWindow/CloseButton");
}

void MenuVisit::ReturnFromAMatch() {
    Scenes().Load("L0_Tutorial");
    game->RunFor(1);
    game->The<ConnectionManager>().Disconnect();
    // A failed assertion leaves this function only, and the caller goes on.
    ASSERT_TRUE(game->RunUntil([&] { return Screen().IsShown("SkinsButton"); }));
    game->RunFor(0.5);
}

void MenuVisit::Press(std::string_view name) {
    Screen().Press(name);
    game->RunFor(0.4);
}

void MenuVisit::DoubleClick(std::string_view name) {
    const Vector2 spot = Screen().PointOf(name);
    game->Click(spot);
    game->Click(spot);
    game->RunFor(0.4);
}

void MenuVisit::Own(int coins, int gems) {
    // Sets the balance and does not add to it: 299 followed by 650 leaves 650.
    CurrencyManager::Instance().SetCoins(coins);
    CurrencyManager::Instance().SetGems(gems);
}

std::string MenuVisit::Wallet() {
    return fmt::format("{} coins, {} gems", Screen().TextOf("Wallet/Coins"), Screen().TextOf("Wallet/Gems"));
}

std::vector<std::string> MenuVisit::SkinsOn(SceneObject& character) {
    std::vector<std::string> skins;
    // The order follows the character's pieces, which tests rely on when they use ElementsAre. A
    // piece whose mesh is not in the catalogue adds nothing.
    for (const SkinnedModel* piece : character.FindAllBelow<SkinnedModel>()) {
        for (const PartData& slot : Assets().Load<PartDatabase>("parts")->parts) {
            for (const VariantData& skin : slot.variants) {
                if (piece->Mesh == skin.mesh.Shape()) skins.push_back(skin.mesh.Name);
            }
        }
    }
    return skins;
}

}  // namespace romp
