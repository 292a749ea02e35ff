/*
 * Follows coins and stamina from lying on the ground to being paid out, and checks the scene
 * components around them. Taking a coin and being paid for it are separate moments: XP rises at
 * the touch, while the money comes when the coin lands on the counter. The online tests play in
 * rooms on a TestServer and use that rise in XP to know when the touch has happened. The last two
 * tests need no match, only a small scene.
 */
#include <gmock/gmock.h>

#include "client/match/entry/connection_manager.h"
#include "client/match/pickups/coin.h"
#include "client/match/pickups/particle_optimizer.h"
#include "client/match/pickups/spawn_area_markers.h"
#include "client/match/pickups/stamina.h"
#include "client/match/results/coins_provider.h"
#include "meta/economy/currency_manager.h"
#include "meta/progression/battle_pass_manager.h"
#include "tests/client/match/small_match.h"
#include "tests/support/test_server.h"

namespace romp {
namespace {

/// One coin worth 3 and one stamina pickup lie ahead of the start.
TestLevel WithPickups() {
    // The player starts at z = 0, with the stamina at 3 and the coin at 6, so walking straight
    // ahead takes both in that order. One of each to begin with and an interval of 100 seconds
    // keep further pickups from appearing during a test.
    return FlatGround(R"({"Position": [0, 0.1, 0], "SpawnPoint": {}},
        {"CoinsSpawnComponent": {"Config": {"InitialNumber": 1, "SpawnInterval": 100, "CoinsAmount": 3, "EntityPrototype": "TestCoin"}}},
        {"StaminaSpawnComponent": {"Config": {"InitialNumber": 1, "SpawnInterval": 100, "EntityPrototype": "StaminaPickup"}}})",
                      R"("GameMode": "Soccer", "CoinsSpawnAreasData": {"SpawnAreas": [{"Position": [0, 1, 6]}]},
        "StaminaSpawnAreasData": {"SpawnAreas": [{"Position": [0, 1, 3]}]})",
                      R"("EntityTemplate": {"TestCoin": {"SimCollider": {"Shape": {"Sphere": 1}, "IsTrigger": true},
        "View": {"Template": "pickups/CoinView"}}})");
}

TEST(Pickups, EveryoneSeesACoinFlyButOnlyItsTakerIsPaidWhenItLands) {
    // Declared first so that it outlives both games connected to it.
    TestServer server;
    SmallMatch taker{WithPickups(), "", &server};
    SmallMatch other{WithPickups(), "", &server};
    taker.JoinRoom("Ada");
    other.JoinRoom("Bo");
    taker.StartOnline();
    other.StartOnline();
    other.AwaitPlayer();
    taker.AwaitPlayer();
    taker.RunFor(2);
    // Kept as references that notice destruction, since both objects should be gone by the end.
    const Ref<Stamina> stamina = taker.The<Stamina>();
    const Ref<Coin> coinOfOther = other.The<Coin>();

    taker.Hold(Key::W);
    ASSERT_TRUE(taker.RunUntil([&] { return taker.The<BattlePassManager>().CurrentXP() == 1; }));
    // The coin is still in the air after 0.8 seconds: not yet paid, but in the other player's game
    // already attached to the counter it flies to.
    taker.RunFor(0.8);
    EXPECT_EQ(taker.The<CurrencyManager>().LoadCoins(), 0);
    EXPECT_EQ(coinOfOther->Object().Parent()->Name, "CoinTarget");
    taker.RunFor(1);

    EXPECT_EQ(taker.The<CurrencyManager>().LoadCoins(), 3);
    // The other player saw the same flight, yet gets neither money nor XP for it.
    EXPECT_EQ(other.The<CurrencyManager>().LoadCoins(), 0);
    EXPECT_EQ(other.The<BattlePassManager>().CurrentXP(), 0);
    EXPECT_FALSE(stamina || coinOfOther);
    EXPECT_EQ(Scenes().Find<CoinPrefab>(), nullptr);
}

// The match's scene goes at once, but what is in it still runs to the end of that frame.
TEST(Pickups, LeavingAsACoinIsTakenBreaksNothing) {
    // Plays until the coin is touched, then leaves after the given number of frames or as soon as
    // the coin takes off, whichever comes first. Returns how many frames that took.
    const auto play = [](int framesBeforeLeaving) {
        TestServer server;
        SmallMatch taker{WithPickups(), "", &server};
        taker.JoinRoom("Ada");
        taker.StartOnline();
        taker.AwaitPlayer();
        taker.RunFor(2);
        taker.Hold(Key::W);
        EXPECT_TRUE(taker.RunUntil([&] { return taker.The<BattlePassManager>().CurrentXP() == 1; }));
        int frames = 0;
        for (; frames != framesBeforeLeaving && Scenes().Find<Coin>()->Object().Parent()->Name != "CoinTarget";
             ++frames)
            taker.Step();
        ConnectionManager::Disconnect();
        taker.RunFor(1);
        EXPECT_EQ(Scenes().Find<CoinsProvider>(), nullptr);
        return frames;
    };
    // The count starts at 0 and goes up, so it does not meet -1, and this run measures the full
    // wait until take-off. The second leaves one frame sooner, so the scene closes just as the
    // coin is about to fly. This relies on both runs taking equally many frames.
    const int framesToFly = play(-1);
    play(framesToFly - 1);
}

TEST(Pickups, ParticlesRunOnlyNearTheCamera) {
    TestGame game;
    game.Open(R"([{"Name": "Eye", "Camera": {}},
        {"Position": [0, 0, 50], "ParticleSystem": {"Effect": "Sparks"}, "ParticleOptimizer": {"lightningSystem": "."}}])");
    EXPECT_TRUE(game.The<ParticleSystem>().IsPlaying());
    // The sparks are at z = 50, so this moves the camera from 50 units away to 51, just past the
    // limit. The effect is still playing after 0.5 seconds and off after 1.1, so the distance is
    // not acted on in each frame.
    game.Object("Eye").GetTransform().SetPosition({0, 0, -1});
    game.RunFor(0.5);
    EXPECT_TRUE(game.The<ParticleSystem>().IsPlaying());
    game.RunFor(0.6);
    EXPECT_FALSE(game.The<ParticleSystem>().IsPlaying());
}

TEST(Pickups, ASpawnAreaIgnoresScaleAndCentre) {
    TestGame game;
    // Applying the scale would give an area of 8 by 12, and applying the centre would shift it by
    // 5. The expected values are the plain size and the object's own position.
    game.Open(R"([{"Position": [1, 2, 3], "Scale": 2, "BoxVolume": {"Center": 5, "Size": [4, 0, 6]},
        "CoinsSpawnArea": {"boxCollider": "."}}])");
    const auto area = static_cast<SpawnArea>(game.The<CoinsSpawnArea>());
    EXPECT_EQ(area.Area, (FixedVector3{4, 0, 6}));
    EXPECT_EQ(area.Position, (FixedVector3{1, 2, 3}));
}

}  // namespace
}  // namespace romp
