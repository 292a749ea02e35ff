/*
 * Puts characters on small levels, steers them with a heading and checks how they walk, climb,
 * jump, fall and get pushed, and what contacts they report. Most tests begin with Walk, which lets
 * a character settle and keeps references to its position and mover, so that a test can read or
 * overwrite both between ticks. Run makes the ticks, 60 a second, and calls the test's function
 * after each one. Hits then holds the contacts of that tick alone, while OnHit is asked during the
 * move and refuses a contact by returning false.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/sim/physics/neighbours.h"
#include "platform/sim/physics/physics_queries.h"
#include "platform/sim/physics/static_switches.h"
#include "tests/platform/sim/physics/playground.h"

namespace romp {
namespace {

/// A playground with one character that has come to rest.
struct Walk {
    explicit Walk(const std::string& objects, const FixedVector3& start = {})
        : Ground(objects), Hero(Ground.AddCharacter(start)) {
        Ground.Run(30);
    }

    bool Touches(EntityHandle entity) const { return std::ranges::count(Ground.Hits, entity, &SimHit::Entity) > 0; }

    // The order of the members matters: Hero needs Ground, and the two references need both. A
    // copy of a Walk would still refer to the original's character.
    Playground Ground;
    EntityHandle Hero;
    FixedVector3& Position = Ground.PositionOf(Hero);
    CharacterMover& Mover = Ground.MoverOf(Hero);
};

/// A mesh that rises from z = 2 at the given gradient, in two triangles whose shared edge crosses the way up.
std::string AndMeshRamp(const std::string& heightAfterTen) {
    // The ramp is 10 long, so its gradient is a tenth of the number given: 7 gives 0.7, about 35
    // degrees, and 17 gives 1.7, about 60.
    return R"(, {"StaticCollider": {"Shape": {"Mesh": {"Triangles": [[0, 1, 2], [0, 3, 2]], "Vertices":
        [[-3, 0, 2], [3, 0, 2], [3, )" +
           heightAfterTen + ", 12], [-3, " + heightAfterTen + ", 12]]}}}}";
}

TEST(CharacterMover, ReachesAndLosesWalkingSpeedQuicklyWhateverTheDirectionsLength) {
    // Only the heading's direction may count. The largest value would overflow if it were squared
    // as it stands to find the length.
    for (const Fixed length : {Fixed{1}, Fixed{70}, Fixed::MaxValue()}) {
        Walk walk{TiledFloor};
        walk.Ground.Heading = {length, 0, 0};
        walk.Ground.Run(9);
        EXPECT_TRUE(IsNear(walk.Mover.Velocity, {5, 0, 0}, 0.001));

        walk.Ground.Heading = {};
        walk.Ground.Run(9);
        EXPECT_EQ(walk.Mover.Velocity, FixedVector3::Zero());
    }
}

TEST(CharacterMover, AJumpIsAboutAsHighAsTheCharacterAndLastsSevenTenthsOfASecond) {
    Walk walk{TiledFloor};
    ASSERT_TRUE(walk.Mover.Jump(*walk.Ground.Frame));
    // A jump takes effect with the next tick, so the character still counts as grounded right
    // after the call.
    EXPECT_TRUE(walk.Mover.Grounded);

    Fixed height;
    int ticksInAir = 0;
    walk.Ground.Run(60, [&] {
        height = Max(height, walk.Position.Y);
        if (walk.Mover.Grounded) return;
        ++ticksInAir;
        ASSERT_FALSE(walk.Mover.Jump(*walk.Ground.Frame));
    });
    EXPECT_NEAR(Real(height), 1.6, 0.03);
    EXPECT_NEAR(ticksInAir, 42, 1);
    EXPECT_TRUE(IsNear(walk.Position, {}, 0.001));
}

TEST(CharacterMover, FeelsNoSeamsAndReportsTheGroundInEveryTick) {
    for (const FixedVector3 heading : {FixedVector3{1, 0, 0}, FixedVector3{1, 0, 1}, FixedVector3{-3, 0, 1}}) {
        Walk walk{TiledFloor};
        walk.Ground.Heading = heading;
        walk.Ground.OnHit = [&](EntityHandle, const SimHit& hit) {
            // The normal points from the touched surface to the character, here checked against a
            // point 0.75 above its feet.
            EXPECT_TRUE(
                IsNear((walk.Position + FixedVector3{0, 0.75_fx, 0} - hit.Point).Normalized(), hit.Normal, 0.001));
            return true;
        };
        walk.Ground.Run(10);
        walk.Ground.Run(150, [&] {
            ASSERT_TRUE(walk.Mover.Grounded && !walk.Ground.Hits.empty());
            ASSERT_EQ(walk.Position.Y, 0);
            ASSERT_TRUE(IsNear(walk.Mover.Velocity, heading.Normalized() * 5, 0.001));
        });
    }
}

TEST(CharacterMover, HearsOfAMeshOnceHoweverManyOfItsTrianglesItTouches) {
    // A square in two triangles above the floor, with the character on the edge that they share.
    Walk walk{TiledFloor + R"(, {"StaticCollider": {"Shape": {"Mesh": {"Triangles": [[0, 1, 2], [0, 2, 3]],
        "Vertices": [[-3, 0.5, -3], [3, 0.5, -3], [3, 0.5, 3], [-3, 0.5, 3]]}}}})",
              {0, 0.5_fx, 0}};
    // The mesh lies 0.5 above the floor, so the one hit in a tick is the mesh and not the tiles
    // below.
    walk.Ground.Run(5, [&] { ASSERT_EQ(walk.Ground.Hits.size(), 1u); });
    ASSERT_EQ(walk.Position.Y, 0.5_fx);

    const int32_t mesh = walk.Ground.Hits[0].StaticIndex;
    walk.Ground.OnHit = [&](EntityHandle, const SimHit& hit) { return hit.StaticIndex != mesh; };
    // Once refused, the mesh may not be reported again for its second triangle, and after the
    // character has sunk below it there is no hit at all, so the count is 0 or 1.
    walk.Ground.Run(30, [&] { ASSERT_LE(std::ranges::count(walk.Ground.Hits, mesh, &SimHit::StaticIndex), 1); });
    EXPECT_EQ(walk.Position.Y, 0) << "refused once, it lets the character through all of it";
}

TEST(CharacterMover, KeepsItsPaceUpAndDownARampAndStandsStillOnIt) {
    for (const std::string& ramp : {AndBox("0, 0, 3", "6, 0.5, 30", "-35, 0, 0"), AndMeshRamp("7")}) {
        Walk walk{TiledFloor + ramp};
        walk.Mover.MaxSpeed = 8;
        const auto staysGrounded = [&] { ASSERT_TRUE(walk.Mover.Grounded); };
        walk.Ground.Heading = FixedVector3::Forward();
        walk.Ground.Run(80, staysGrounded);
        walk.Ground.Heading = {};
        walk.Ground.Run(15, staysGrounded);
        // 80 ticks at 8 units a second give 10.67, measured along Z and not along the slope. The
        // way lost in speeding up is made good while slowing down.
        EXPECT_NEAR(Real(walk.Position.Z), 8 * 80 / 60.0, 0.05);
        EXPECT_GT(walk.Position.Y, 5);

        const FixedVector3 rest = walk.Position;
        walk.Ground.Run(120, [&] { ASSERT_EQ(walk.Position, rest); });

        walk.Ground.Heading = -FixedVector3::Forward();
        // 90 ticks cover up to 12 units, more than the way up, so the walk ends on the flat floor
        // at Y 0.
        walk.Ground.Run(90, staysGrounded);
        EXPECT_NEAR(Real(walk.Position.Y), 0, 0.001);
    }
}

TEST(CharacterMover, WalksOverLowStepsButNotUpWallsOrSteepSlopesOrUnderLowRoofs) {
    // Boxes are centred on their position, so a height of 0.6 at Y 0 makes a step of 0.3, which is
    // climbed, and a height of 1 makes one of 0.5, which is not. The level roofs have their
    // undersides at 1.25 and 1.65. The last box slants down to the floor ahead, so the headroom
    // runs out bit by bit.
    const std::pair<std::string, bool> cases[] = {{AndBox("0, 0, 4", "6, 0.2, 2"), true},
                                                  {AndBox("0, 0, 4", "6, 0.6, 2", "0, 30, 0"), true},
                                                  {AndBox("0, 0, 4", "6, 1, 2"), false},
                                                  {AndMeshRamp("17"), false},
                                                  {AndBox("0, 1.3, 4", "6, 0.1, 2"), false},
                                                  {AndBox("0, 1.7, 4", "6, 0.1, 2"), true},
                                                  {AndBox("0, 1, 4", "6, 0.1, 8", "20, 0, 0"), false}};
    for (const auto& [obstacle, passes] : cases) {
        SCOPED_TRACE(obstacle);
        Walk walk{TiledFloor + obstacle};
        walk.Ground.Heading = FixedVector3::Forward();
        walk.Ground.Run(120, [&] { ASSERT_TRUE(walk.Position.Y > -0.002_fx && walk.Position.Y < 0.31_fx); });
        // A free walk covers nearly 10 units in 120 ticks at 5 a second. Between them the two
        // checks also fail a character that ends halfway, from 4 to 9.5, whichever result is
        // expected.
        EXPECT_EQ(walk.Position.Z > 9.5_fx, passes);
        EXPECT_EQ(walk.Position.Z < 4, !passes);
        EXPECT_TRUE(walk.Mover.Grounded);
    }
}

TEST(CharacterMover, ClimbsTheSlopesThatItsOwnSettingsAllow) {
    // Each tilt lies 5 degrees to one side of its own limit: 45 is too steep for 40, and 55 is
    // within 60.
    const struct {
        const char* maxSlope;
        const char* tilt;
        bool climbs;
    } cases[] = {{"40", "-45", false}, {"60", "-55", true}};
    for (const auto& [maxSlope, tilt, climbs] : cases) {
        SCOPED_TRACE(tilt);
        Playground ground{TiledFloor + AndBox("0, 0, 3", "6, 0.5, 30", fmt::format("{}, 0, 0", tilt)), "{}",
                          fmt::format(R"({{"CharacterMoverConfig": {{"Climber": {{"MaxSlope": {}}}}}}})", maxSlope)};
        const EntityHandle hero = ground.AddCharacter({});
        ground.MoverOf(hero).Config = AssetRef<CharacterMoverConfig>::FromName("Climber");
        ground.Heading = FixedVector3::Forward();
        ground.Run(60);
        EXPECT_EQ(ground.PositionOf(hero).Y > 2, climbs);
    }
}

TEST(CharacterMover, SlidesAlongAWallIntoACornerRestsThereAndCanStillJump) {
    for (const char* turn : {"0, 0, 0", "0, -50, 0", "0, -70, 0"}) {
        SCOPED_TRACE(turn);
        Walk walk{TiledFloor + AndBox("1.5, 2, 0", "1, 4, 30") + AndBox("1, 2, 8", "12, 4, 1", turn)};
        walk.Ground.Heading = {0.5_fx, 0, 1};
        walk.Ground.Run(180);
        // The wall's face is at X 1, its centre at 1.5 less half its width, and the character's
        // radius of 0.4 keeps its centre at 0.6.
        EXPECT_NEAR(Real(walk.Position.X), 0.6, 0.01);
        EXPECT_GT(walk.Position.Z, 4);
        const FixedVector3 rest = walk.Position;
        walk.Ground.Run(60, [&] { ASSERT_TRUE(IsNear(walk.Position, rest, 0.005)); });

        walk.Mover.Jump(*walk.Ground.Frame);
        // A jump lasts about 42 ticks, so 21 lead to the top and 25 more are enough to land.
        walk.Ground.Run(21, [&] { ASSERT_FALSE(walk.Mover.Grounded); });
        EXPECT_NEAR(Real(walk.Position.Y), 1.6, 0.03);
        walk.Ground.Run(25);
        EXPECT_TRUE(IsNear(walk.Position, rest, 0.01));
    }
}

TEST(CharacterMover, ALongFallMissesNeitherAThinTriggerNorAThinFloor) {
    // Eight starting heights, 0.13 apart, shift where each tick's fall ends, so that the thin
    // layers are met at different points of a tick.
    for (Fixed height = 200; height < 201; height += 0.13_fx) {
        Playground ground{
            R"({"Position": [0, 20, 0], "StaticCollider": {"Shape": {"Box": [4, 0.01, 4]}, "IsTrigger": true}})" +
            AndBox("0, -0.005, 0", "4, 0.01, 4")};
        const EntityHandle hero = ground.AddCharacter({0, height, 0});
        bool triggered = false;
        ground.Run(400, [&] { triggered |= std::ranges::any_of(ground.Hits, &SimHit::IsTrigger); });
        EXPECT_TRUE(triggered);
        EXPECT_TRUE(IsNear(ground.PositionOf(hero), {}, 0.002));
    }
}

TEST(CharacterMover, AMovingBodyPushesAStandingCharacterButNeverThroughTheFloor) {
    Walk walk{TiledFloor};
    const EntityHandle pusher = walk.Ground.AddKinematic({-2, 0.75_fx, 0}, {SimShape::Box({1, 0.3_fx, 4})});
    walk.Ground.Run(20, [&] { walk.Ground.PositionOf(pusher).X += 0.25_fx; });
    EXPECT_TRUE(walk.Touches(pusher));
    // Each move comes after a tick, so the character has felt 19 of the 20. They put the pusher at
    // 2.75, to which its half width of 0.5 and the character's radius of 0.4 add up to 3.65.
    EXPECT_TRUE(IsNear(walk.Position, {3.65_fx, 0, 0}, 0.002));
    EXPECT_EQ(walk.Mover.Velocity, FixedVector3::Zero());

    const EntityHandle press = walk.Ground.AddKinematic({4, 3, 0}, {SimShape::Box({6, 1, 6})});
    walk.Ground.Run(120, [&] {
        walk.Ground.PositionOf(press).Y -= 0.04_fx;
        ASSERT_GT(walk.Position.Y, -0.002_fx);
    });
}

TEST(CharacterMover, ABallThatBouncesOffIsReportedEvenToACharacterRunningAway) {
    for (const Fixed speed : {10, 25, 60}) {
        Walk walk{TiledFloor};
        walk.Ground.Heading = FixedVector3::Forward();
        const EntityHandle ball = walk.Ground.AddBall({0, 0.5_fx, -2}, {0, 0, speed}, 0.5_fx);
        bool struck = false;
        walk.Ground.Run(60, [&] { struck |= walk.Touches(ball); });
        EXPECT_TRUE(struck) << Real(speed);
    }
}

TEST(CharacterMover, CharactersSpawnedOnOneSpotStepApart) {
    Playground ground{TiledFloor};
    std::vector<EntityHandle> crowd;
    while (crowd.size() < 8) crowd.push_back(ground.AddCharacter({}));
    ground.Run(90);
    for (const EntityHandle one : crowd) {
        EXPECT_EQ(ground.PositionOf(one).Y, 0);
        EXPECT_LT(ground.PositionOf(one).Length(), 2);
        for (const EntityHandle other : crowd) {
            // Two radii of 0.4 make 0.8, less 0.01 allowed for error.
            EXPECT_TRUE(one == other || Distance(ground.PositionOf(one), ground.PositionOf(other)) > 0.79_fx);
        }
    }
}

TEST(CharacterMover, TheRulesMayDoAnythingInACallback) {
    Walk walk{TiledFloor + AndBox("-13.25, 0.05, -15", "0.4, 0.1, 0.4"), {1, 0, 1}};
    SimFrame& frame = *walk.Ground.Frame;

    // Jump changes the velocity while the move is under way, and its result doubles as the answer
    // to whether the contact blocks.
    walk.Ground.OnHit = [&](EntityHandle, const SimHit&) { return walk.Mover.Jump(frame); };
    walk.Ground.Run(5);
    EXPECT_GT(walk.Position.Y, 0.5_fx) << "a changed velocity holds";

    walk.Ground.OnHit = [&](EntityHandle, const SimHit& hit) {
        SetStaticEnabled(frame, hit.StaticIndex, false);
        return true;
    };
    walk.Ground.Run(80);
    EXPECT_LT(walk.Position.Y, -2) << "the tile is gone";

    walk.Position = {5, 1, 5};
    walk.Ground.OnHit = [](EntityHandle, const SimHit&) { return false; };
    walk.Ground.Run(30);
    EXPECT_LT(walk.Position.Y, -2) << "a refused contact does not block";

    // At full speed, so that by the time it meets the low step the character is in a cell of the entity grid that a
    // search would not look through unless the grid had been told of the move.
    walk.Position = {-15.1_fx, 0, -15};
    walk.Ground.Heading = {1, 0, 0};
    walk.Mover.MaxSpeed = SpeedLimit;
    walk.Mover.Velocity = {SpeedLimit, 0, 0};
    std::optional<SimHit> seen;
    walk.Ground.OnHit = [&](EntityHandle character, const SimHit&) {
        // Read only, so that the test itself tells the grid nothing.
        const FixedVector3& position = std::as_const(frame).Get<SimTransform>(character).Position;
        // The ray runs from 3 down to 1 above the feet, so it can meet the character's upper part
        // but not the floor or the step.
        seen = Raycast(frame, position + FixedVector3{0, 3, 0}, -FixedVector3::Up(), 2);
        return true;
    };
    walk.Ground.Run(1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Entity, walk.Hero) << "a search sees the character where the move has put it";

    walk.Position = {6, 0, 6};
    EntityHandle heir;
    CharacterMover heirAtBirth;
    walk.Ground.OnHit = [&](EntityHandle character, const SimHit&) {
        // The character goes away in the middle of its own move, and the new one takes its place.
        // From here on walk.Position and walk.Mover no longer stand for the hero.
        frame.Destroy(character);
        heir = walk.Ground.AddCharacter({0, 50, 0});
        heirAtBirth = std::as_const(frame).Get<CharacterMover>(heir);
        return true;
    };
    walk.Ground.Run(1);
    EXPECT_EQ(walk.Ground.Hits.size(), 1u);
    EXPECT_EQ(walk.Ground.PositionOf(heir), (FixedVector3{0, 50, 0})) << "it took the place, and nothing else";
    const CharacterMover& heirNow = std::as_const(frame).Get<CharacterMover>(heir);
    EXPECT_EQ(heirNow.Velocity, heirAtBirth.Velocity);
    EXPECT_EQ(heirNow.Grounded, heirAtBirth.Grounded);
    EXPECT_EQ(heirNow.LastMoveTick, heirAtBirth.LastMoveTick);
}

// The sanitizer build is what catches an overflow here.
TEST(CharacterMover, NoPoseOrDirectionBreaksIt) {
    Walk walk{TiledFloor + AndMeshRamp("4")};
    const EntityHandle ball = walk.Ground.AddBall({});
    const EntityHandle box = walk.Ground.AddKinematic({}, {SimShape::Box({1, 1, 1})});
    SimRandom random{8};
    walk.Ground.Run(2000, [&] {
        // This looks at what the tick made of the last poses, so it must come before the loop that
        // overwrites them.
        for (const EntityHandle entity : {walk.Hero, ball})
            ASSERT_LT(walk.Ground.PositionOf(entity).Length(), 2 * WorldLimit);
        for (const EntityHandle entity : {walk.Hero, ball, box}) {
            walk.Ground.Frame->Get<SimTransform>(entity) = {AwkwardVector(random), AwkwardRotation(random)};
        }
        walk.Ground.Heading = AwkwardVector(random);
        walk.Mover.Velocity = AwkwardVector(random);
        walk.Ground.BodyOf(ball).AddForce(AwkwardVector(random));
    });
}

}  // namespace
}  // namespace romp
