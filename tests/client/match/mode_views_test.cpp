/*
 * Checks that the views of the soccer and falling-floor modes show what the simulation holds.
 * ShippedMatch opens a real level and waits until the match is running; tests then write straight
 * into the verified frame, or dispatch events by hand, to reach a situation quickly. Two paths
 * lead to the screen: events for what happens during play, and a reading of the whole state for
 * someone who arrives late. The pusher is tried alone in a bare engine.
 */
#include <gmock/gmock.h>

#include "client/match/characters/player_view.h"
#include "client/match/falling_floor/floor_tile.h"
#include "client/match/soccer/bot_controller.h"
#include "client/match/soccer/soccer_ball_extras.h"
#include "client/match/soccer/soccer_score_views.h"
#include "platform/engine/audio/sound_mixer.h"
#include "platform/engine/audio/sound_source.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim/physics/sim_body.h"
#include "platform/views/sim_host.h"
#include "simulation/model/level_components.h"
#include "simulation/model/singleton_components.h"
#include "simulation/systems/falling_floor/tile_step.h"
#include "tests/support/real_numbers.h"
#include "tests/support/test_game.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

/// The game alone in a shipped level, from the start of the match.
class ShippedMatch : public TestGame {
public:
    // Goes through the menu first, then runs until the match has left its opening states. HasGame
    // is asked before the verified frame is dereferenced, because there is no frame until the game
    // exists.
    explicit ShippedMatch(const std::string& level) {
        LaunchToMenu();
        Scenes().Load(level);
        EXPECT_TRUE(RunUntil(
            [] { return DefaultRunner().HasGame() && MatchState(*DefaultRunner().Verified()) == GameState::Running; }));
    }

    // Counts from the construction of the game, launch included, and compares clip names exactly.
    int TimesPlayed(const std::string& clip) const { return static_cast<int>(std::ranges::count(sounds, clip)); }
    /// For setting a scene that would take too long to play.
    static SimFrame& Frame() { return const_cast<SimFrame&>(*DefaultRunner().Verified()); }

private:
    // Has to be declared before the subscription. Members are destroyed in reverse order, so the
    // subscription goes first and cannot write into a vector that no longer exists. Both are ready
    // before the constructor's body runs, so sounds made while launching are recorded too.
    std::vector<std::string> sounds;
    Subscription hearing =
        Mixer().OnPlay.Subscribe([this](const SoundSource& source) { sounds.push_back(source.Clip.Name()); });
};

TEST(SoccerViews, MarkersPointAtTheOtherGoalAndAGoalIsCelebratedOnce) {
    ShippedMatch game{"L3_Stadium"};
    // The references turn false once their objects are destroyed, which is how the test below
    // notices that the markers have gone.
    const Ref<SoccerBallArrow> arrow = &game.The<SoccerBallArrow>();
    const Ref<SoccerBallCircle> circle = &game.The<SoccerBallCircle>();
    EXPECT_GT(arrow->GetTransform().Forward().z, 0.9f) << "the first player is blue, and red defends the far end";
    EXPECT_EQ(circle->GetTransform().Position(), game.The<Soccer::SoccerBall>().GetTransform().Position());

    const EntityHandle ball = ShippedMatch::Frame().Each<SoccerBall>().First();
    // Puts the ball just short of the far goal and sends it on at 9 units a second, so the
    // simulation itself scores within moments and raises its usual events.
    ShippedMatch::Frame().Get<SimTransform>(ball).Position = {0, 1, 19};
    ShippedMatch::Frame().Get<SimBody>(ball).Velocity = {0, 0, 9};
    EXPECT_TRUE(game.RunUntil([&] { return !arrow; }));

    EXPECT_FALSE(circle);
    EXPECT_EQ(game.Screen.TextOf("BlueScore/Points"), "1");
    EXPECT_EQ(game.Screen.TextOf("RedScore/Points"), "0");
    EXPECT_EQ(game.TimesPlayed("GoalHorn"), 1);
    EXPECT_TRUE(game.Screen.IsShown("BlueScored"));
    // Finding an arrow again means that the markers have come back for the next round.
    EXPECT_TRUE(game.RunUntil([] { return Scenes().Find<SoccerBallArrow>(); }));
}

TEST(SoccerViews, ACancelledGoalIsTakenOffTheScoreboard) {
    ShippedMatch game{"L3_Stadium"};
    FrameEvents predicted;
    predicted.Raise(EventOnSoccerBallGoal{.GoalTeam = Team::BlueTeam, .RedTeamPoints = 1});

    // The event bypasses the simulation, whose own score stays at zero, so what the board shows
    // comes from the event alone.
    DefaultRunner().Events.Dispatch(predicted.Raised().front(), EventStage::Raised);
    EXPECT_EQ(game.Screen.TextOf("RedScore/Points"), "1");
    // A goal that is only predicted already counts on the board, but the horn is held back because
    // the goal may still be taken away.
    EXPECT_EQ(game.TimesPlayed("GoalHorn"), 0);
    DefaultRunner().Events.Dispatch(predicted.Raised().front(), EventStage::Cancelled);
    EXPECT_EQ(game.Screen.TextOf("RedScore/Points"), "0");
}

TEST(SoccerViews, ALateComerSeesTheScoreAsItIs) {
    ShippedMatch game{"L3_Stadium"};
    // The score is set without a goal event, so nothing has told the views. Raising the start of
    // the game makes them read the frame, as they would on joining late.
    ShippedMatch::Frame().TrySingleton<SoccerPoints>()->RedTeamPoints = 2;

    DefaultRunner().OnGameStarted.Raise();

    EXPECT_EQ(game.Screen.TextOf("RedScore/Points"), "2");
}

TEST(SoccerViews, ThePusherGoesRoundBehindTheBall) {
    TestEngine app;
    // A bare engine does not know this component until it is registered, and the scene names it.
    app.Register<BotController>();
    app.Open(R"([{"Name": "Ball"}, {"Name": "Goal", "Position": [0, 0, 20]},
                 {"Name": "Pusher", "Position": [-6, 0, 6], "BotController": {"ball": "Ball", "enemyGoal": "Goal"}}])");

    app.RunFor(4);

    const Vector3 position = app.Object("Pusher").GetTransform().Position();
    // The goal is at z = 20 and the pusher starts on the goal's side of the ball. It should end at
    // z = -1, one unit behind the ball on the line to the goal, from where a push sends the ball
    // forward.
    EXPECT_NEAR(position.x, 0, 0.2f);
    EXPECT_NEAR(position.z, -1, 0.2f);
}

TEST(FloorViews, ATileChangesColourUnderfootAndVanishesWhenItDrops) {
    ShippedMatch game{"L4_Crumble"};
    const Vector3 feet = game.The<PlayerViewProvider>().PlayerView()->GetTransform().Position();
    // Picks the tile whose centre is nearest to the player's feet.
    FloorTile& tile = *std::ranges::min(Scenes().FindAll<FloorTile>(), {}, [&](FloorTile* candidate) {
        return glm::distance(candidate->GetTransform().Position(), feet);
    });
    const Model& slab = *tile.Object().FindBelow<Model>();
    // Standing still, the second step comes when the first has done its damage, and the tile drops after that.
    const FallingFloorTileConfig& config = TileConfig(ShippedMatch::Frame(), 0);

    game.RunFor(0.5);
    EXPECT_EQ(slab.Paint, Color::Hex(0xFFD23F));
    EXPECT_EQ(game.TimesPlayed("Pop"), 1) << "the bots' steps are silent";
    game.RunFor(Real(config.DamageDuration));
    EXPECT_EQ(slab.Paint, Color::Hex(0xFF4F6D));
    // The three runs add up to the damage and destroy durations plus 0.2 seconds, so the tile has
    // had just enough time to drop.
    game.RunFor(Real(config.DestroyDuration) - 0.3);
    EXPECT_FALSE(tile.IsRunning());
}

TEST(FloorViews, ALateComerSeesTheFloorAsItIs) {
    ShippedMatch game{"L4_Crumble"};
    const std::vector<FloorTile*> tiles = Scenes().FindAll<FloorTile>();
    auto& states = *ShippedMatch::Frame().TrySingleton<FallingFloorTileStates>();
    // Tile 0 is already gone and tile 1 has been stepped on once, both without any event. The
    // states are indexed as the scene lists its tiles.
    states.IsDestroyed.Set(0);
    states.StepCount[1] = 1;

    // Walks the list taken earlier, because catching up removes a tile from the scene.
    for (FloorTile* tile : tiles) tile->CatchUp(ShippedMatch::Frame());

    EXPECT_EQ(Scenes().FindAll<FloorTile>().size(), tiles.size() - 1);
    EXPECT_EQ(tiles[1]->Object().FindBelow<Model>()->Paint, Color::Hex(0xFFD23F));
}

}  // namespace
}  // namespace romp
