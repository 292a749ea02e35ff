/*
 * Plays small levels in a test game and compares the scene with the simulation behind it: where
 * models stand, when scenes and views appear and vanish, how views move, and what a faulty level
 * reports. `Play` adds the level file before the match that loads it is started, then runs the
 * game until the runner has its game. Tests change the simulation's frame directly and step the
 * game for the views to follow.
 */
#include <gmock/gmock.h>

#include "client/match/entry/match_parameters.h"
#include "platform/engine/render/model.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/map_object_view.h"
#include "platform/views/sim_host.h"
#include "tests/support/test_game.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelScene : public testing::Test {
protected:
    void AddLevel(const std::string& objects) {
        // `FlatGround` puts its own ground ahead of the given objects, so the first of them is
        // objects[1] in the file.
        game.Files.Add("levels/Test.json", FlatGround(objects).AsSource().Read("levels/Test.json"));
    }

    void Play(const std::string& objects) {
        AddLevel(objects);
        game.Open("[]", "Lobby");
        SimHost::Current().Start({}, MatchParameters({.Map = AssetRef<SimMap>::FromName("Test")}));
        ASSERT_TRUE(game.RunUntil([] { return DefaultRunner().HasGame(); }));
    }

    /// Offline there is one frame, so a test may change it as a rule would.
    static SimFrame& Frame() { return const_cast<SimFrame&>(*DefaultRunner().Verified()); }

    TestGame game;
};

TEST_F(LevelScene, WhatIsSeenIsWhatIsStoodOn) {
    Play(R"({"Position": [10, 0, 0], "Rotation": [0, 90, 0], "Children": [
        {"Name": "Step", "Position": [0, 1, 2.1], "View": {"Model": {}},
         "StaticCollider": {"Shape": {"Box": [4, 1, 6], "Offset": [0, -0.5, 0]}}}]})");

    const Model& model = *game.Object("Step").FindBelow<Model>();
    // The view's `Model` is empty, so its shape, size and offset come from the collider beside it.
    EXPECT_EQ(model.Shape, Primitive::Box);
    EXPECT_EQ(model.Size, Vector3(4, 1, 6));
    // The parent's quarter turn about Y takes the child's Z to the world's X: 10 + 2.1 = 12.1. The
    // height is 1 from the child less 0.5 from the collider's offset.
    EXPECT_LT(glm::distance(model.GetTransform().Position(), Vector3{12.1, 0.5, 0}), 0.001f);
    EXPECT_LT(glm::distance(model.GetTransform().Forward(), WorldRight), 0.001f);

    const MapObjectView& object = *model.Object().FindAbove<MapObjectView>();
    // The view keeps the index of its static, and both must agree on the position after the
    // parent's turn.
    EXPECT_EQ(Frame().Map().Statics[object.StaticIndex()].Position, object.Pose().Position);
    EXPECT_EQ(&object.Map(), &Frame().Map());
}

TEST_F(LevelScene, ARunBringsItsSceneBesideTheOpenOneAndTakesItAway) {
    Play("");
    EXPECT_EQ(Scenes().ActiveSceneName(), "Test");
    EXPECT_TRUE(Scenes().IsOpen("Lobby"));

    SimHost::Current().Shutdown();
    // Checked without a step in between: the scene from before the run is active again as soon as
    // `Shutdown` returns.
    EXPECT_EQ(Scenes().ActiveSceneName(), "Lobby");

    SimHost::Current().Start({}, MatchParameters({.Map = AssetRef<SimMap>::FromName("Test")}));
    game.Step();
    // This run is ended after a single step, when its scene has had hardly any time to open; it
    // must not turn up later.
    SimHost::Current().Shutdown();
    game.Step(10);
    EXPECT_FALSE(Scenes().IsOpen("Test"));
}

TEST_F(LevelScene, ViewsComeAndGoWithTheirEntitiesAndMoveBetweenTicks) {
    Play(R"({"Name": "Ball", "Position": [0, 50, 0], "SimCollider": {"Shape": {"Sphere": 1}}, "SimBody": {},
             "View": {"Model": {}, "Scale": 2}})");
    SimEntityView& ball = *game.Object("Ball").Find<SimEntityView>();
    game.RunFor(0.5);
    for (int frame = 0; frame < 8; ++frame) {
        const float height = ball.GetTransform().Position().y;
        // A quarter of a frame is too little for the view to wait for the next tick: its height
        // has to drop on every one of these steps.
        game.Get().Step(TestEngine::FrameSeconds / 4);
        EXPECT_LT(ball.GetTransform().Position().y, height);
    }

    const EntityHandle character = Frame().Create(AssetRef<EntityTemplate>::FromName("PlayerCharacter"));
    Frame().Destroy(ball.Entity());
    // The ball's view goes with its entity in this step, so `ball` must not be used from here on.
    game.Step();
    ASSERT_EQ(Scenes().FindAll<SimEntityView>().size(), 1);
    EXPECT_EQ(Scenes().Find<SimEntityView>()->Entity(), character);

    Frame().Destroy(character);
    game.Step();
    EXPECT_EQ(Scenes().Find<SimEntityView>(), nullptr);
}

TEST_F(LevelScene, ACorrectionIsEasedOverUnlessItIsALeap) {
    Play(R"({"Name": "Post", "SimCollider": {"Shape": {"Sphere": 1}}, "View": {}})");
    const SimEntityView& post = *game.Object("Post").Find<SimEntityView>();
    const auto correctTo = [&](Fixed x) {
        SimFrame& before = const_cast<SimFrame&>(*DefaultRunner().Previous());
        Frame().Get<SimTransform>(post.Entity()).Position.X = x;
        // Raised by hand, as no prediction is corrected offline; the changed position alone would
        // not count as a correction.
        DefaultRunner().OnPredictionCorrected.Raise(before, Frame());
        game.Step(2);
        return post.GetTransform().Position().x;
    };

    // After two steps the view is on its way from 0 to 1 but has not arrived. Half a second later
    // it has, to within 0.01.
    EXPECT_THAT(correctTo(1), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.6f)));
    game.RunFor(0.5);
    EXPECT_NEAR(post.GetTransform().Position().x, 1, 0.01);
    // A jump of 19 units is a leap: the view is at exactly 20 without any easing.
    EXPECT_EQ(correctTo(20), 20);
}

TEST_F(LevelScene, AFaultInAViewNamesItsPlaceInTheLevel) {
    // `Sise` is not a field of the model, and the error must give the whole path to it, file
    // included.
    AddLevel(R"({"View": {"Model": {"Sise": 2}}})");
    EXPECT_THAT([] { Scenes().Check("Test"); },
                ThrowsMessage<JsonError>(HasSubstr("levels/Test.json: objects[1].View.Model.Sise")));
}

TEST(FixedConversions, CutTowardsZeroAndTakeAnyValue) {
    // 0.1 of 65536 raw steps is 6553.6. Cutting gives 6553 where rounding would give 6554, and the
    // negative value is cut towards zero as well, not down to -6554.
    EXPECT_EQ(ToFixed(0.1f).Raw, 6553);
    EXPECT_EQ(ToFixed(-0.1f).Raw, -6553);
    // C++ leaves the conversion of NaN or infinity to an integer undefined, so these need results
    // of their own.
    EXPECT_EQ(ToFixed(NAN), 0);
    EXPECT_EQ(ToFixed(INFINITY), INT32_MAX);
    EXPECT_EQ(ToFloat(FixedQuaternion{}), NoRotation);
}

}  // namespace
}  // namespace romp
