/*
 * Opens small JSON scenes in a TestEngine, drives an Animator through its parameters, triggers and
 * events, and checks the state names, footsteps and bone poses that come out. Parameters keep
 * their value between steps, so the expectations of the first test build on one another and their
 * order matters. The last test hands faulty animation sets straight to the JSON reader.
 */
#include "platform/engine/render/animation/animator.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace romp {
namespace {

TEST(Animator, TheRobotRunsJumpsFallsAndSquashesOnLanding) {
    TestEngine app;
    app.Open(R"([{"Template": "character/Robot"}])");
    Animator& robot = app.The<Animator>();
    const auto stateAfter = [&](const char* parameter, float value, double seconds = 0.05) {
        robot.SetNumber(parameter, value);
        app.RunFor(seconds);
        return robot.StateName();
    };

    EXPECT_EQ(stateAfter("Speed", 0.005f), "Idle");
    EXPECT_EQ(stateAfter("Speed", 1.2f), "Run");
    EXPECT_EQ(stateAfter("Speed", 1.6f), "Sprint");
    EXPECT_EQ(stateAfter("Jump", 1), "Jump");
    EXPECT_EQ(stateAfter("Jump", 1, 2), "Fall");
    EXPECT_EQ(stateAfter("Jump", 0), "Land");
    std::vector<Matrix4> bones;
    robot.ComputeBones(bones);
    // A point 1.5 up that is carried by the head's bone has to end below 1.3, so the landing must
    // bend the body and not merely change the state's name.
    EXPECT_LT((bones[robot.Animations->FindBone("Head")] * Vector4{0, 1.5f, 0, 1}).y, 1.3f);

    // Speed is still 1.6 from before the jump, so the robot sprints again once the landing is
    // over.
    EXPECT_EQ(stateAfter("Jump", 0, 1), "Sprint");
    EXPECT_EQ(stateAfter("ClimbUp", 1), "Climb");
}

TEST(Animator, EachStepOfARunIsOneFootstepAtAnyFrameRate) {
    for (const int framesASecond : {12, 60, 144}) {
        TestEngine app;
        app.Open(R"([{"Template": "character/Robot"}])");
        Animator& robot = app.The<Animator>();
        int steps = 0;
        const Subscription counting = robot.Events["Footstep"].Subscribe([&] { ++steps; });

        robot.SetNumber("Speed", 1);
        // Two footsteps in each of ten run cycles give 20. Time adds up the Delta that the engine
        // reports, not the step asked for.
        for (float time = 0; time < 10 * robot.DurationOf("Run"); time += FrameTime().Delta)
            app.Get().Step(1.0 / framesASecond);

        EXPECT_EQ(steps, 20) << framesASecond;
    }
}

TEST(Animator, ATriggerPlaysItsStateAfreshAndLeavesTheObjectAtRest) {
    TestEngine app;
    app.Open(R"([{"Animator": {"Animations": "Tile"}, "Children": [{"Name": "Slab"}]}])");
    Animator& tile = app.The<Animator>();
    const Transform& slab = app.Object("Slab").GetTransform();
    int changes = 0;
    const Subscription counting = tile.Events["ChangeColor"].Subscribe([&] { ++changes; });

    for (int shake = 1; shake <= 2; ++shake) {
        tile.Fire("Shake");
        app.Step(6);
        EXPECT_LT(slab.Position().y, 0);
        EXPECT_EQ(changes, shake);
    }
    app.RunFor(1);

    EXPECT_EQ(changes, 2);
    EXPECT_EQ(slab.WorldMatrix(), Matrix4{1});
}

TEST(AnimationSet, NamesThatLeadNowhereAreRefused) {
    // The first set does contain Arm, but after the Hand that names it, so a parent must be listed
    // before its children.
    for (const char* set : {R"({"Bones": [{"Name": "Hand", "Parent": "Arm"}, {"Name": "Arm"}]})",
                            R"({"States": [{"Tracks": [{"Bone": "Tail"}]}]})", R"({"States": [{"From": ["Nap"]}]})"}) {
        EXPECT_THROW(ReadJsonAs<AnimationSet>(Json::Parse(set, "set.json")), JsonError) << set;
    }
}

}  // namespace
}  // namespace romp
