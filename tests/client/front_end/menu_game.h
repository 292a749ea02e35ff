#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "client/front_end/connection/ui_connect.h"
#include "client/front_end/menu/ui_main.h"
#include "platform/views/sim_host.h"
#include "tests/support/test_game.h"

namespace romp {

enum class LevelSet { BareFloors, Shipped };

/// The game with its real menu, and by default a bare floor in place of each level.
class MenuGame : public TestGame {
public:
    explicit MenuGame(const TestGameOptions& options = {}, LevelSet levels = LevelSet::BareFloors) : TestGame{options} {
        if (levels == LevelSet::Shipped) return;
        for (const char* scene : {"L0_Tutorial", "L1_Meadow", "L2_Spire", "L3_Stadium", "L4_Crumble", "L5_Foundry"})
            AddLevel(scene);
    }

    void AddLevel(const std::string& scene) {
        Files.Add("levels/" + scene + ".json", R"({
            "UserAsset": {"SprintConfig": {}},
            "View": {"objects": [{"Template": "match/Rig", "With": {"Mode": {"SoccerBootstrap": {}}}}]},
            "objects": [{"Position": [0, 2.5, 0], "StaticCollider": {"Shape": {"Box": [50, 2, 50]}}},
                        {"Position": [0, 3.5, 0], "SpawnPoint": {}}]})");
    }

    /// Presses a button, and waits for whatever it opens to settle.
    void PressAndSettle(std::string_view button) {
        Screen.Press(button);
        RunFor(0.4);
    }

    void Choose(const std::string& dropdown, int option) {
        PressAndSettle(dropdown);
        PressAndSettle(dropdown + "/Option" + std::to_string(option));
    }

    void PickWithFriends(const std::string& scene) {
        PressAndSettle("FriendsButton");
        Screen.Press(scene + "/NewGameButton");
    }

    /// From the launch to the waiting room.
    void EnterRoom(const std::string& name, const std::string& scene = "L5_Foundry") {
        LaunchToMenu();
        The<UIConnect>().Username->Text = name;
        PickWithFriends(scene);
        ASSERT_TRUE(Awaits("RoomPanel"));
    }

    [[nodiscard]] bool Awaits(std::string_view object, double seconds = 30) {
        return RunUntil([&] { return Screen.IsShown(object); }, seconds);
    }

    [[nodiscard]] bool AwaitsScene(std::string_view scene) {
        return RunUntil([&] { return Scenes().ActiveSceneName() == scene; });
    }

    [[nodiscard]] bool AwaitsMatch() {
        return RunUntil([&] { return Screen.IsShown("GamePanel") && DefaultRunner().HasGame(); }, 70);
    }

    /// Waits for the dialog and closes it. Returns "headline: text".
    std::string ReadDialog() {
        if (!Awaits("DialogWindow")) return "no dialog";
        RunFor(0.4);
        const std::string message = Screen.TextOf("DialogWindow/Title") + ": " + Screen.TextOf("DialogWindow/Message");
        Screen.Press("DialogWindow/OkButton");
        Step(2);
        return message;
    }

    /// Back at the play button, with no match and no level left over.
    bool IsInMenu() {
        return Screen.CanPress("PlayButton") && Screen.IsShown("Podium") && !DefaultRunner().IsRunning() &&
               Scenes().ActiveSceneName() == MenuScene && !UserInput().IsPointerLocked();
    }

    int Reported(std::string_view event) { return static_cast<int>(std::ranges::count(Events(), event)); }
};

}  // namespace romp
