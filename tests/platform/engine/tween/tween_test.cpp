/*
 * Checks easing curves and how tweens combine, repeat and end. Tests play a tween on an owner
 * object, move it on with Skip or by running the engine, and compare the transform at moments that
 * can be worked out by hand. Note adds named steps to a shared list, which shows what ran and in
 * what order.
 */
#include "platform/engine/tween/tween.h"

#include <gmock/gmock.h>

#include "platform/engine/tween/property_tweens.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    Tween Note(std::string step) {
        // The name is copied into the call, because it runs long after Note has returned.
        return Tween::Call([this, step] { steps.push_back(step); });
    }

    TestEngine app;
    SceneObject& object = Scenes().CreateObject("Coin");
    Transform& transform = object.GetTransform();
    std::vector<std::string> steps;
};

// InOutQuad at a quarter gives 2 * 0.25 * 0.25 = 0.125, and mirrored at three quarters 0.875.
// OutBack is meant to pass its goal, reaching 1.1 before it settles at 1.
TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutSine, 0.5f, 0.707f},
        {Ease::InOutSine, 0.75f, 0.854f}, {Ease::OutBack, 0.58f, 1.1f},
    };
    for (const auto& [ease, time, progress] : cases) EXPECT_NEAR(Eased(ease, time), progress, 0.001) << EnumName(ease);
}

TEST_F(Tweens, EachPartOfASequenceStartsWhereTheLastEnded) {
    TweenHandle tween = PlayTween(
        object, Tween::Sequence({RiseTo(transform, 4, 1), Note("top"), Tween::Wait(1),
                                 MoveLocallyTo(transform, {2, 0, 0}, 1).Then([&] { steps.push_back("down"); })}));
    // The rise ends at 1 and the wait at 2, so 2.5 is halfway through the move. It leads from (0,
    // 4, 0) to (2, 0, 0), hence (1, 2, 0). The move must read its start when its turn comes; read
    // at the beginning, y would be 0.
    tween.Skip(2.5f);
    EXPECT_EQ(transform.Position(), Vector3(1, 2, 0));
    // Skipping past a call still runs it, and only once.
    EXPECT_THAT(steps, ElementsAre("top"));

    app.RunFor(1);
    EXPECT_EQ(transform.Position(), Vector3(2, 0, 0));
    EXPECT_THAT(steps, ElementsAre("top", "down"));
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweens, AnEndlessGroupSpinsOnAndBobsWithoutDrifting) {
    float turned = 0;
    TweenHandle idle =
        PlayTween(object, Tween::Together({
                                              CountTo(0, 360, 1, Ease::Linear, [&](float degrees) { turned = degrees; })
                                                  .Repeated(2, Repetition::Accumulate),
                                              RiseTo(transform, 1, 1).Repeated(2, Repetition::BackAndForth),
                                          })
                              .Repeated(Tween::Forever));

    // One round lasts 2 seconds. After 1.25 the count is 360 + 90 = 450 and the bob is a quarter
    // of the way back down, at 0.75. Skips of 2 and 200 seconds are whole rounds, so the same
    // values must return.
    for (const float skip : {1.25f, 2.0f, 200.0f}) {
        idle.Skip(skip);
        EXPECT_FLOAT_EQ(turned, 450);
        EXPECT_FLOAT_EQ(transform.Position().y, 0.75f);
    }
    // An endless tween has no last moment, yet Finish must still end it.
    idle.Finish();
    EXPECT_FALSE(idle.IsRunning());
}

TEST_F(Tweens, TurnsThroughTheWholeAngle) {
    // 0.625 of 720 degrees is 450, which faces the same way as 90. Turning by the shortest way
    // would not move at all, as 720 ends where it began.
    PlayTween(object, TurnTo(transform, {0, 720, 0}, 1)).Skip(0.625f);
    EXPECT_NEAR(transform.Forward().x, 1, 0.001);
}

TEST_F(Tweens, EndsWhenStoppedFromInsideOrWithItsOwnerAndSurvivesItsTarget) {
    // Declared before it is assigned, because the call inside the tween refers to the handle.
    TweenHandle stopping;
    stopping = PlayTween(object, Tween::Sequence({Tween::Call([&] { stopping.Stop(); }), Note("after the stop")}));
    PlayTween(object, Tween::Sequence({Tween::Wait(1), Note("after the owner")}));
    // Owned by another object but scaling the transform of the first. When that is destroyed, the
    // sequence goes on and still reaches its note.
    PlayTween(Scenes().CreateObject("Other"),
              Tween::Sequence({ScaleTo(transform, Vector3{2}, 1), Note("after the target")}));
    app.Step();
    object.Destroy();

    app.RunFor(2);
    EXPECT_THAT(steps, ElementsAre("after the target"));
}

}  // namespace
}  // namespace romp
