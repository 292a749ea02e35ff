#pragma once

#include "client/match/characters/player_view_provider.h"
#include "platform/views/sim_host.h"
#include "tests/support/test_game.h"
#include "tests/support/test_match.h"

namespace romp {

/// The whole game in a small level, named "Test", that has the rig of every match and no mode's screens.
class SmallMatch : public TestGame {
public:
    /// `sceneObjects` are added to the level's scene: JSON objects, each followed by a comma.
    explicit SmallMatch(const TestLevel& level = FlatGround(), const std::string& sceneObjects = "",
                        TestServer* server = nullptr);
    /// The same with a mode's object in the rig.
    SmallMatch(const TestLevel& level, const std::string& sceneObjects, const std::string& mode,
               const TestGameOptions& options);

    /// Loads the level offline, and runs until the local player has a view. The intro lasts a second.
    void Enter();
    /// The same, until the intro is over and the camera has settled.
    void Play();

    /// Connects from the menu, and enters the server's room.
    void JoinRoom(const std::string& nickName, const Properties& properties = {});
    void StartOnline();
    void AwaitPlayer();

    /// These make the game the current engine.
    SimRunner& Runner();
    PlayerView& Player() { return *Ref{The<PlayerViewProvider>().PlayerView()}; }
    /// Null unless there is a view of another player.
    PlayerView* OtherPlayer();
    Vector3 Position() { return Player().GetTransform().Position(); }
    /// Of the camera's target.
    Vector3 CameraAngles();

    /// The names of the clips that have been played since the match began to load.
    std::vector<std::string> Sounds;

private:
    Subscription hearing;
};

}  // namespace romp
