/*
 * Drives a game through its screens and gamepad, as a player would. Each step waits for what it
 * needs to appear and throws if it does not, so a test reads as a plain list of actions. A course
 * is played by asking the autopilot for controls from the predicted frame, with any open window
 * answered first. StartOffline has to come before a course, since it brings up the level and
 * resets the autopilot.
 */
#include "tests/end_to_end/played_game.h"

#include "client/match/characters/player_view_provider.h"
#include "client/match/windows/match_windows.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_host.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

constexpr double LongestCourseSeconds = 600;

void Require(bool happened, std::string_view what) {
    if (!happened) throw std::runtime_error("waited in vain for " + std::string{what});
}

}  // namespace

void PlayedGame::Await(std::string_view shown) {
    Require(RunUntil([&] { return Screen.IsShown(shown); }), shown);
}

void PlayedGame::AwaitMenu() {
    Await("MainPanel");
    // Each try runs a second first, so that an offer has time to open over the menu. If the play
    // button is covered, the pad's east button closes what lies on top, and the next try looks
    // again.
    const auto closeOffer = [&] {
        RunFor(1);
        if (Screen.CanPress("PlayButton")) return true;
        Press(Key::PadEast);
        return false;
    };
    Require(RunUntil(closeOffer), "the play button");
}

void PlayedGame::PressButton(std::string_view button) {
    Require(RunUntil([&] { return static_cast<bool>(Screen.CanPress(button)); }), button);
    RunFor(0.4);
    Screen.Press(button);
    if (IsAdShowing(*this)) WatchAd(*this);
}

void PlayedGame::StartOffline(const std::string& level, const std::string& button) {
    PressButton("OfflineButton");
    PressButton(level + "/" + button);
    Require(RunUntil([&] { return Scenes().ActiveSceneName() == level; }), level);
    Step(2);
    Await("StickBase");
    // A fresh autopilot, so that nothing from an earlier course carries over.
    pilot = CourseAutopilot{};
}

void PlayedGame::LeaveThroughSettings() {
    PressButton("GameSettingsButton");
    PressButton("GameSettings/LeaveButton");
    AwaitMenu();
}

void PlayedGame::RunCourseUntil(const std::function<bool()>& isDone) {
    const EntityHandle character = Player().Entity();
    // Being done is checked before steering, and an open window takes the whole turn, so the stick
    // is not moved behind it.
    const auto play = [&] {
        if (isDone()) return true;
        if (!AnswerWindow()) Use(pilot.Play(*DefaultRunner().Predicted(), character));
        return false;
    };
    Require(RunUntil(play, LongestCourseSeconds), "the end of the run");
    Use({});
    RunFor(0.5);
}

void PlayedGame::RunCourseUntilShown(std::string_view shown) {
    RunCourseUntil([&] { return Screen.IsShown(shown); });
}

void PlayedGame::Fall() {
    // A window still open from before is answered first, and the step lets the game act on that
    // before the stick is pushed.
    if (AnswerWindow()) Step();
    Send(PadAxisEvent{PadAxis::LeftX, 1});
    Await("RespawnWindow");
    Use({});
}

PlayerView& PlayedGame::Player() { return *Ref{The<PlayerViewProvider>().PlayerView()}; }

void PlayedGame::Use(const PlayerControls& controls) {
    // The stick is relative to the camera.
    const Transform& camera = Camera::Main()->GetTransform();
    const Vector3 direction = ToFloat(FixedVector3::FromXZ(controls.Direction));
    UserInput().Post(PadAxisEvent{PadAxis::LeftX, glm::dot(direction, camera.Right())});
    // The forward axis is flattened first, or a camera looking 60 degrees down would halve the
    // push. A direction along the camera's right gives X 1 and Y 0.
    UserInput().Post(PadAxisEvent{PadAxis::LeftY, glm::dot(direction, DirectionOf(Flattened(camera.Forward())))});
    UserInput().Post(KeyEvent{Key::PadSouth, controls.Jump});
    UserInput().Post(KeyEvent{Key::PadWest, controls.Sprint});
}

bool PlayedGame::AnswerWindow() {
    if (!IsMatchWindowOpen()) return false;
    Use({});
    for (const char* button : {"RespawnButton", "KeepRunningButton", "DenySkinButton"}) {
        if (Screen.CanPress(button)) PressButton(button);
    }
    // True even when none of the buttons could be pressed yet, so the caller holds off and asks
    // again.
    return true;
}

}  // namespace romp
