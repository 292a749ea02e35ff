/*
 * Tests bots in small levels written as JSON text, each with a state graph made for the purpose.
 * BotRules wraps the states into game rules, LoneBot builds a match from them and reads the bot
 * back, and Decides turns one decision into a graph that ends in Yes or No. Most checks run a set
 * number of ticks, 60 to the second, and then read the bot's state or components.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "platform/sim/bots/bot_agent.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/level_components.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

// Returns entries for a rules object without its outer braces, so a caller can put more entries in
// front, each ending in a comma. The timer T starts at 0, which the timer decisions below rely on.
std::string BotRules(const std::string& states, std::string_view prefab = "CourseBot") {
    return fmt::format(
        R"("BotPrefab": "{}", "BlackboardInitializer": {{"Entries": {{"T": 0}}}}, "HfsmRoot": {{"States": [{}]}})",
        prefab, states);
}

const std::string Idle = R"({"Name": "Idle"})";

/// One bot at the origin, on ground that ends one unit ahead of it, with a graph of the test's own.
class LoneBot {
public:
    // The ground box is centred at z -9 and 20 long, so it spans z -19 to 1, with its top at y 0.
    // Extra objects come without a leading comma, while non-empty rules must end in one. The bot
    // exists as soon as the match is built, without a call to Start.
    LoneBot(const std::string& states, const std::string& objects, const std::string& rules = "",
            std::string_view prefab = "CourseBot")
        : Match(TestLevel{
              R"({"Position": [0, -1, -9], "StaticCollider": {"Shape": {"Box": [20, 2, 20]}}}, {"BotsSpawner": {}})" +
                  (objects.empty() ? "" : "," + objects),
              rules + BotRules(states, prefab)}),
          Bot(Match.First<BotAgent>()) {}

    template <class Component>
    Component& Get() {
        return Match.Frame().Get<Component>(Bot);
    }
    Fixed Timer() { return Get<BotBlackboard>().Get(Match.Frame(), {AssetHandle::FromName("T").Id}); }
    // CurrentState indexes the list in the root asset, which holds nested states too, so a bot in
    // A inside Outer reports A.
    const std::string& State() {
        return Match.Frame().Assets().Get(Get<BotAgent>().Root).States[Get<BotAgent>().CurrentState].Name;
    }

    // Must stay declared before Bot, whose initializer looks up the bot in this match.
    TestMatch Match;
    EntityHandle Bot;
};

const std::string SoccerRules = R"("GameMode": "Soccer", )";

TEST(BotSpawning, AtSpawnersRandomPointsAndFreeGridPoints) {
    TestMatch match{FlatGround(
        R"({"Position": [9, 0, 0], "Rotation": [0, 90, 0], "BotsSpawner": {}},
           {"Position": [0, 0, 20], "TeamSpawnGrid": {"Team": "BlueTeam", "SpawnPoints": ["A", "B"]},
            "Children": [{"Name": "A", "GridSpawnPoint": {}}, {"Name": "B", "Position": [3, 0, 0], "GridSpawnPoint": {}}]})",
        SoccerRules +
            R"("WaitAllPlayersReady": true, "BotsSpawnData": {"minBotsCount": 2, "maxBotsCount": 2, "maxSpawnPointToSpawnBot": 1,
           "SpawnPoints": [{"Position": [-9, 0, 0]}, {"Position": [50, 0, 0]}]}, )" +
            BotRules(Idle, "SoccerBot"))};
    const EntityHandle first = match.First<BotAgent>();
    EXPECT_TRUE(match.Frame().Get<SimTransform>(first).Rotation.IsIdentity());
    EXPECT_FALSE(match.Frame().Get<RespawnPosition>(first).rotation.IsIdentity());

    match.Start(1);

    std::vector<std::pair<Fixed, Team>> starts;
    for (auto [bot, agent, respawn, marker, name] :
         match.Frame().Each<BotAgent, RespawnPosition, TeamMarker, NickNameHolder>()) {
        starts.emplace_back(respawn.position.X, marker.Team);
        EXPECT_THAT(name.NickName.ToUtf8(), testing::MatchesRegex("Player#[1-9][0-9]{3}"));
    }
    // The spawner gives the bot at x 9. The two from BotsSpawnData both get -9, because
    // maxSpawnPointToSpawnBot 1 rules out the point at 50. The player takes one of the two grid
    // points and a bot the other, B at x 3, which brings its team.
    EXPECT_EQ(starts, (decltype(starts){{9, Team::None}, {-9, Team::None}, {-9, Team::None}, {3, Team::BlueTeam}}));
    EXPECT_EQ(match.Frame().Global<GameGlobals>().BotsCount, 4);
}

TEST(BotSpawning, BotsTakeOverLeaversUpToTheLimit) {
    TestMatch match{FlatGround("", R"("BotsSpawnData": {"MaxReplacedPlayers": 1}, )" +
                                       BotRules(R"({"Name": "Idle", "OnUpdate": ["IdleKelto"]})"))};
    std::vector<TestPlayer> players = match.Start(2);

    // Player 1 must leave a tick ahead of player 0 to take the single replacement allowed; player
    // 0 then loses its character instead of getting a bot.
    players[1].SetPresent(false).Wait(1);
    players[0].SetPresent(false).Wait(30);
    players[1].SetPresent(true).Steer({0, 1}).Wait(30);

    EXPECT_FALSE(players[0].Character());
    EXPECT_EQ(match.First<PathHolder>(), players[1].Character());
    EXPECT_TRUE(IsNear(players[1].Position(), {1, 0, 0}, 0.01)) << "it stays a bot when its player returns";
}

TEST(BotGraphs, OuterTransitionsComeFirstAndOnlyTheStatesInBetweenAreLeftAndEntered) {
    LoneBot bot{
        R"({"Name": "Outer", "OnEnter": ["StartSprint"], "OnExit": [{"ResetTimer": {"TimerKey": "T", "DefaultTimerValue": 7}}],
                    "Transitions": [{"After": 0.5, "To": "Elsewhere"}], "States": [
                      {"Name": "A", "OnExit": ["StopSprint"], "Transitions": [{"After": 0.25, "To": "B"}]},
                      {"Name": "B", "Transitions": [{"If": {"Any": ["IsDead", {"Not": "Graunded"}]}, "To": "A"}]}]},
                   {"Name": "Elsewhere", "States": [{"Name": "First"}, {"Name": "Second"}]})",
        ""};
    bot.Match.Run(10);
    EXPECT_EQ(std::pair(bot.State(), bot.Get<InputHolder>().Sprint), std::pair(std::string{"A"}, true));
    // At tick 20 B is current, since A waits 0.25 seconds or 15 ticks. A's exit has stopped the
    // sprint and Outer, not left yet, has not started it again; T is still 0 because Outer's exit
    // has not run.
    bot.Match.Run(10);
    EXPECT_EQ(std::pair(bot.State(), bot.Get<InputHolder>().Sprint), std::pair(std::string{"B"}, false));
    EXPECT_EQ(bot.Timer(), 0);
    // Outer's 0.5 seconds count from its own entry, so it leaves at about tick 30. Counted from
    // the entry of B, that would be about tick 45, after this check at 40. Entering Elsewhere goes
    // on into its first child.
    bot.Match.Run(20);
    EXPECT_EQ(bot.State(), "First");
    EXPECT_EQ(bot.Timer(), 7);
}

// Asks one decision by using it as the condition of a transition. The bot gets 0.05 seconds, 3
// ticks, to settle; then Ask runs the prepare actions on entry and tries its transitions in order,
// so No is taken only if the decision fails. Any state but Yes counts as false.
bool Decides(const std::string& decision, const std::string& objects, const std::string& prepare,
             const std::string& rules = "", std::string_view prefab = "CourseBot") {
    // Created before the bot to catch errors logged while the level and graph load; otherwise a
    // decision that failed to load could pass for a false answer.
    LogCapture log;
    LoneBot bot{R"({"Name": "Settle", "Transitions": [{"After": 0.05, "To": "Ask"}]},
                   {"Name": "Ask", "OnEnter": [)" +
                    prepare + R"(], "Transitions": [{"If": )" + decision + R"(, "To": "Yes"}, {"To": "No"}]},
                   {"Name": "Yes"}, {"Name": "No"})",
                objects, rules, prefab};
    bot.Match.Run(8);
    EXPECT_THAT(log.Errors, testing::IsEmpty()) << decision;
    return bot.State() == "Yes";
}

TEST(BotDecisions, OnACourse) {
    const std::string landing = R"({"Position": [0, -1, 4.6], "StaticCollider": {"Shape": {"Box": [4, 2, 1.2]}}})";
    // A plate 0.1 thick and 1.2 long. Turned by -90 degrees about x it stands upright; by -30 it
    // is a slope of 30 degrees, an obstacle at a minimum angle of 29 but not of 45.
    const auto wall = [](std::string_view pose) {
        return fmt::format(R"({{{}, "StaticCollider": {{"Shape": {{"Box": [4, 0.1, 1.2]}}}}}})", pose);
    };
    const std::string knee = R"("ForwardRays": "KneeRay",)";
    const std::string tooSteep = R"({"HasForwardObstacle": {"MinAngleToBeObstacle": 45}})";
    const struct {
        std::string Decision, Way, Objects;
        bool Expected;
    } cases[] = {
        {R"("HasAbyss")", R"("AbyssRays": "JumpInAbyss",)", "", false},
        {R"("CanJumpThrowAbyss")", R"("AbyssRays": ["JumpInAbyss", "_1_Ray"],)", "", true},
        {R"("CanJumpThrowAbyss")", R"("AbyssRays": ["_2_Ray", "_4_Ray"],)", landing, true},
        {R"("CanJumpThrowAbyss")", R"("AbyssRays": ["_1_Ray", "_3_Ray", "_5_Ray"],)", landing, false},
        {tooSteep, knee, wall(R"("Position": [0, 0.3, 0.9], "Rotation": [-90, 0, 0])"), true},
        {tooSteep, "", wall(R"("Position": [0, 0.3, 0.9], "Rotation": [-90, 0, 0])"), false},
        {tooSteep, knee, wall(R"("Position": [0, 0.3, 1.2], "Rotation": [-90, 0, 0])"), false},
        {tooSteep, knee, wall(R"("Position": [0, 0.5, 1], "Rotation": [-30, 0, 0])"), false},
        {R"({"HasForwardObstacle": {"MinAngleToBeObstacle": 29}})", knee,
         wall(R"("Position": [0, 0.5, 1], "Rotation": [-30, 0, 0])"), true},
        {R"(["HasTargetPoint", {"Not": "HasNextPoint"}, "IsCommonPath", "IsGrounded", "HasAirJump", {"Not": "IsFinish"}])",
         "", "", true},
        {R"(["IsWallPath", {"Not": {"Any": ["IsPlatformPath", "IsFallPath", "IsSingleJump"]}}])", R"("Type": "Wall",)",
         "", true},
        {R"({"ArrivePoint": {"ArriveDistance": 8}})", "", "", true},
        {R"({"ArrivePoint": {"ArriveDistance": 8}})", R"("CalculateArriveWithY": true,)", "", false},
        {R"({"IsNeedToRotate": {"MinAngleToRotate": 5}})", "", "", false},
        {R"([{"CanJump": {"JumpPauseTimerKey": "T"}}, {"EnoughSprintByPercentage": {"MinValueToBeEnough": 1}}])", "",
         "", true},
        {R"([{"TimerIsOver": {"Key": "T", "Reset": true, "DefaultValue": 2}}, {"Not": {"BlackboardIsLessThenFP": {"Key": "T", "CompareValue": 2}}}])",
         "", "", true},
        {R"([{"TimerIsOverWithAiParam": {"Key": "T", "Reset": true, "DefaultValue": {"SumFP": {"Value1": 1, "Value2": 2}}}}, {"TimerIsOver": {"Key": "T"}}])",
         "", "", false},
        {R"([{"RandomTrue": {"Chance": 1}}, {"Not": {"RandomTrue": {"Chance": -1}}}])", "", "", true},
    };
    // The decisions in a list must all hold and run in order: TimerIsOver finds T at 0 and resets
    // it to 2, which is then not less than 2. With SumFP the reset gives 3, so the second timer
    // check fails.
    for (const auto& [decision, way, objects, expected] : cases) {
        // The expectations fit Next as the target, although Far is listed first: it lies straight
        // ahead, so no turn is needed, and 8 units away on the flat, within ArriveDistance 8. With
        // its height of 3 counted it is about 8.54 away, which is too far.
        const std::string course = R"({"PathPoint": {)" + way + R"("NextPointGroups": [{"Points": ["Far", "Next"]}]}},
            {"Name": "Next", "Position": [0, 3, 8], "PathPoint": {}}, {"Name": "Far", "Position": [30, 0, 0], "PathPoint": {}})";
        EXPECT_EQ(Decides(decision, objects.empty() ? course : course + "," + objects,
                          R"("FindNearestPathPoint", "GetNextPathPoint", "SetNearestPoint")"),
                  expected)
            << decision << way << objects;
    }
    EXPECT_TRUE(
        Decides(R"({"ArrivePoint": {}})", "", R"("FindNearestPathPoint", "SetNearestPoint", "GetNextPathPoint")"));
}

TEST(BotDecisions, OnThePitch) {
    // The nearer ball is 3 units away on the flat and 2 up, so it just passes the XZ limit of 3
    // and misses the Y limit of 1.9; the other one, 9 away, would fail the XZ check.
    const auto decides = [](const std::string& decision, const std::string& prepare = R"("FindNearestBall")") {
        return Decides(decision,
                       R"({"Position": [0, 2, -3], "SoccerBall": {}}, {"Position": [0, 0, -9], "SoccerBall": {}})",
                       prepare, SoccerRules, "SoccerBot");
    };
    EXPECT_TRUE(decides(R"(["HasSoccerBall", {"Not": {"SoccerBallBelow": {"MinDistanceToBeBelow": 9}}}])",
                        R"("FindNearestBall", "SoccerResetTargetPathPoint")"));
    EXPECT_TRUE(decides(
        R"([{"SoccerBallIsCloseByXZ": {"MaxDistanceToBeClose": 3}}, {"SoccerBallBelow": {"MinDistanceToBeBelow": 2.1}}])"));
    EXPECT_FALSE(decides(R"({"SoccerBallIsCloseByY": {"MaxDistanceToBeClose": 1.9}})"));
    EXPECT_TRUE(decides(R"({"ArriveMovePositionTarget": {"ArriveDistance": 1.5}})",
                        R"({"SetSpawnPointAsMoveTarget": {"RandomOffset": 1}})"));
    EXPECT_TRUE(decides(
        R"({"ArrivePosition": {"TargetPosition": "GetRespawnPosition", "CalculateArriveWithY": "CalculateArriveWithY",
                                               "DistanceToArrive": {"GetRandom": {"MinValue": 0.1, "MaxValue": 1}}}})"));
}

TEST(BotActions, TurningTakesTimeByTheAngleAndNeverOvershoots) {
    LoneBot bot{
        R"({"Name": "Turn", "OnEnter": ["FindNearestPathPoint", {"SetTimeByAngle": {"TimerKey": "T", "MinTimePer10Degrees": 0.5, "MaxTimePer10Degrees": 0.5}}],
                    "OnUpdate": [{"RotateToThePoint": {"MaxRotationSpeed": 300, "MinRotationSpeed": 60, "SlowDownAngle": 30}}]})",
        R"({"Position": [-5, 0, 0], "PathPoint": {}})"};
    // The point is 90 degrees to the left, so T is 90 / 10 * 0.5 = 4.5. At 300 degrees a second
    // each tick turns 5 degrees, which makes 30 in six ticks.
    bot.Match.Run(6);
    EXPECT_NEAR(Real(bot.Timer()), 4.5, 0.001);
    EXPECT_NEAR(Real(bot.Get<SimTransform>().Rotation.ToEuler().Y), -30, 0.1);
    bot.Match.Run(60);
    EXPECT_NEAR(Real(bot.Get<SimTransform>().Rotation.ToEuler().Y), -90, 0.1);
}

TEST(BotActions, AStuckBotGivesUpAndAFinishedOneStartsOverAtARandomPoint) {
    LoneBot stuck{R"({"Name": "Stuck", "OnEnter": [{"ResetTimer": {"TimerKey": "T", "DefaultTimerValue": 1}}],
                      "OnUpdate": [{"ReduceTimerBeforeStay": {"Key": "T"}}, {"RespawnOnTimerEnd": {"TimerKey": "T"}}]})",
                  ""};
    stuck.Match.Run(58);
    EXPECT_EQ(stuck.Match.Count<EventOnRespawnEntity>(), 0);
    stuck.Match.Run(3);
    EXPECT_EQ(stuck.Match.Count<EventOnRespawnEntity>(), 1);

    const std::string restart = R"({"Name": "Again", "OnUpdate": ["RespawnAtRandomRespawnPoint"]})";
    const auto startsOf = [&](const std::string& spawnData) {
        LoneBot bot{restart, "", R"("BotsSpawnData": {)" + spawnData + "},"};
        std::set<Fixed> starts;
        for (int tick = 0; tick < 50; ++tick) {
            bot.Match.Run(1);
            starts.insert(bot.Get<SimTransform>().Position.X);
        }
        return starts;
    };
    const std::string points =
        R"("SpawnPoints": [{"Position": [1, 0, 0]}, {"Position": [2, 0, 0]}, {"Position": [3, 0, 0]}], "maxSpawnPointToSpawnBot": 2)";
    // The limit of 2 leaves out the third point. The option in the next check adds the bot's own
    // start at x 0, which is also the fallback without any points.
    EXPECT_EQ(startsOf(points), (std::set<Fixed>{1, 2}));
    EXPECT_EQ(startsOf(points + R"(, "IncludeInitialsSpawnPointsToRespawn": true)"), (std::set<Fixed>{0, 1, 2}));
    EXPECT_EQ(startsOf(""), (std::set<Fixed>{0}));
}

TEST(BotActions, ASoccerBotAimsBehindTheBallOrCirclesIt) {
    // With the goal at z -30 the ball at -6 lies between bot and goal, so the bot pushes and aims
    // 1 unit from the ball's centre. With the goal at 30 the bot is on the wrong side of the ball
    // and circles it at AvoidanceDistance 2.
    for (const auto& [goal, pushes, distance] : {std::tuple{-30, true, 1.0}, {30, false, 2.0}}) {
        LoneBot bot{
            R"({"Name": "Aim", "OnUpdate": ["FindNearestBall", {"SoccerCalculateOffset": {"SoccerBallLayer": 4, "AvoidanceDistance": 2}}]})",
            fmt::format(
                R"({{"Position": [0.2, 1, -6], "SoccerBall": {{}}, "SimCollider": {{"Shape": {{"Sphere": 1}}, "Layer": 2}}}},
                                   {{"Position": [0, 0, {}], "SoccerGoal": {{"Team": "RedTeam"}}}})",
                goal),
            SoccerRules, "SoccerBot"};
        bot.Match.Run(2);
        const auto& path = bot.Get<SoccerPathHolder>();
        EXPECT_EQ(path.PushBall, pushes);
        EXPECT_NEAR(Real(path.Offset.Length()), distance, 0.01);
        EXPECT_EQ(bot.Get<MovePositionTarget>().MovePosition,
                  (FixedVector3{0.2_fx, 1, -6} + path.Offset + path.RandomOffset));
    }
}

}  // namespace
}  // namespace romp
