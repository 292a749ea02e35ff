#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/meta_app.h"
#include "tests/support/test_game.h"

namespace romp {

enum class MenuLoad { First, AfterAMatch };

/// A player in the menu. Each test runs in the first menu, and again in the one that is loaded after a match, whose
/// copies of the lasting managers have removed themselves.
class MenuVisit : public testing::TestWithParam<MenuLoad> {
protected:
    void SetUp() override { Restart(); }

    /// Starts the app anew on the same data, and closes the free skin that it offers.
    void Restart(std::chrono::days later = {});
    /// Plays a moment of the tutorial, and leaves it.
    void ReturnFromAMatch();

    ScreenDriver& Screen() { return game->Screen; }
    /// Presses, and lets whatever opens come to rest.
    void Press(std::string_view name);
    /// Two taps on one spot, whatever the first puts there.
    void DoubleClick(std::string_view name);

    void Own(int coins, int gems);
    /// As the uncovered counters show it: "120 coins, 5 gems".
    std::string Wallet();
    /// The skins that a character shows, by slot.
    static std::vector<std::string> SkinsOn(SceneObject& character);
    std::vector<std::string> SkinsOn(std::string_view character) { return SkinsOn(game->Object(character)); }

    TemporaryFolder data;
    std::optional<TestGame> game;
};

inline const auto BothMenus = testing::Values(MenuLoad::First, MenuLoad::AfterAMatch);

inline void PrintTo(MenuLoad load, std::ostream* out) { *out << (load == MenuLoad::First ? "First" : "AfterAMatch"); }

}  // namespace romp
