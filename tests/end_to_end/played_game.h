#pragma once

#include "client/match/characters/player_view.h"
#include "tests/support/course_autopilot.h"
#include "tests/support/test_game.h"

namespace romp {

/// The shipped game in the hands of a player, who has only a gamepad and a finger. What cannot be done throws.
class PlayedGame : public TestGame {
public:
    explicit PlayedGame(const TemporaryFolder* data = nullptr) : TestGame{{.Data = data, .ClosesOffers = false}} {}

    void Await(std::string_view shown);
    /// Closes whatever is offered over it.
    void AwaitMenu();
    /// Waits until it can be pressed and has come to rest, and then sits through any ad that it brings.
    void PressButton(std::string_view button);

    /// From the menu until the controls appear. `button` is one of the level's card.
    void StartOffline(const std::string& level, const std::string& button = "NewGameButton");
    void LeaveThroughSettings();

    /// Runs along the course, turning down skins and going on after falls, and lets go of the controls when it is done.
    void RunCourseUntil(const std::function<bool()>& isDone);
    void RunCourseUntilShown(std::string_view shown);
    /// Walks sideways until the respawn window opens.
    void Fall();

    PlayerView& Player();

    /// Sets the gamepad of the current game.
    static void Use(const PlayerControls& controls);

private:
    bool AnswerWindow();

    CourseAutopilot pilot;
};

}  // namespace romp
