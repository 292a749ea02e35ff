/*
 * Opens scenes and inspects the DrawList that the current stage builds, so batching, culling,
 * fading, labels, shadows and particles are checked without drawing a pixel. Drawn builds a fresh
 * list on demand, so a test can move an object and look again without stepping the engine. Steps
 * are needed just where time matters, as with particles. The last test loads the shipped assets
 * and checks that the skins fit the robot.
 */
#include "platform/engine/render/stage.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/render/animation/figure.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/world_label.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

DrawList Drawn() {
    DrawList list;
    CurrentStage().Build(list);
    return list;
}

TEST(Stage, BoxesOfAnySizeAndColourShareADrawCallAndThoseOutOfSightAreLeftOut) {
    std::string objects = R"([{"Camera": {}})";
    // The first 150 boxes stand ahead, from z 100.5 to 249.5, and the other 50 behind the camera,
    // from -150 to -199. With the farthest 59 lost in the fog, 91 remain, up to index 90 at z
    // 190.5. Size and paint differ from box to box while the material is shared, so they have to
    // travel with the instance for one draw call to do.
    for (int index = 0; index < 200; ++index) {
        objects += fmt::format(R"(, {{"Position": [0, 0, {}], "Model": {{"Shape": "Box", "Size": [{}, 1, 2],
                                      "Material": "Grass", "Paint": "#0000{:02X}"}}}})",
                               index < 150 ? 100.5 + index : -index, index + 1, index);
    }
    TestEngine app;
    app.Open(objects + "]");

    const DrawList list = Drawn();
    ASSERT_EQ(list.Passes.at(0).Opaque.size(), 1u);
    EXPECT_EQ(list.Passes[0].Opaque[0].InstanceCount, 91) << "50 are behind the camera, and 59 beyond the fog";
}

TEST(Stage, ADressedRobotIsOneDrawCallAndChangesWithItsSlots) {
    TestEngine app;
    app.Open(R"([{"Camera": {}}, {"Template": "character/Robot", "Position": [0, 0, 5]}])");
    const int bare = Drawn().Triangles();

    // The robot has a child object for the slot, and a mesh set on it appears in the next list
    // built. Switching that child off has to bring back the bare triangle count.
    SkinnedModel& hat = *app.Object("Hat").Find<SkinnedModel>();
    hat.Mesh = Assets().Load<Mesh>("skins/Hat_Cap_001");
    EXPECT_GT(Drawn().Triangles(), bare);
    EXPECT_EQ(Drawn().Passes.at(0).Opaque.size(), 1u);

    hat.Object().SetActive(false);
    EXPECT_EQ(Drawn().Triangles(), bare);
}

TEST(Stage, AnotherRobotFadesWhileItHidesThePlayerAndThePlayersOwnNever) {
    TestEngine app;
    app.Open(R"([{"Camera": {}}, {"Name": "Player", "Template": "character/Robot", "Position": [0, 0, 8]},
                 {"Name": "Other", "Template": "character/Robot"}])");
    app.The<Camera>().Subject = Vector3{0, 1, 8};
    // The camera is at the origin and the player at z 8, so the places are between the two, beside
    // the line, and beyond the player. A faded robot moves from the opaque list to the transparent
    // one, which leaves the player alone in the former.
    const std::pair<Vector3, bool> cases[]{{{0, 0, 4}, true}, {{3, 0, 4}, false}, {{0, 0, 12}, false}};
    for (const auto& [place, fades] : cases) {
        app.Object("Other").GetTransform().SetPosition(place);
        const DrawPass pass = Drawn().Passes.at(0);
        EXPECT_EQ(pass.Transparent.size(), fades ? 1u : 0u) << place.x << " " << place.z;
        EXPECT_EQ(pass.Opaque.size(), fades ? 1u : 2u) << "the player is always whole";
    }
}

TEST(Stage, ATreeFadesOnlyWhileItHidesWhatTheCameraFollows) {
    TestEngine app;
    app.Open(R"([{"Name": "Player", "Position": [0, 2, 0]}, {"Camera": {}, "FollowCamera": {"Target": "Player"}},
                 {"Name": "Tree", "Model": {"Mesh": "scenery/Tree", "SeeThrough": true}}])");
    // Between the eye and the player, well to the side, and behind the player.
    const std::pair<Vector3, bool> cases[]{{{0, 0, -3}, true}, {{4.5f, 0, -1}, false}, {{0, 0, 3}, false}};
    for (const auto& [place, fades] : cases) {
        app.Object("Tree").GetTransform().SetPosition(place);
        const DrawPass pass = Drawn().Passes.at(0);
        EXPECT_EQ(pass.Transparent.size(), fades ? 1u : 0u) << place.x << " " << place.z;
        // The player has no model here, so the one caster is the tree, which keeps its shadow even
        // while it is faded.
        EXPECT_EQ(pass.ShadowCasters.size(), 1u);
    }
}

TEST(Stage, ACheckpointArchFadesWherePartOfItHidesThePlayerAndNotThroughItsOpening) {
    TestEngine app;
    app.Open(R"([{"Name": "Eye", "Camera": {}},
                 {"Scale": 1.45, "Model": {"Mesh": "scenery/CheckpointArch", "SeeThrough": true}}])");
    Camera& camera = app.The<Camera>();
    struct Case {
        Vector3 Player;
        float Yaw;  // Of the camera, which looks down on the player from 7 behind.
        bool Hidden;
    };
    // The arch stands at the origin and the eye looks towards positive z at yaw 0. A player at z 2
    // therefore has it in front, while one at z -2 stands before it and can't be hidden.
    const Case cases[]{
        {{2, 1, 4}, -30, true},  // By a post, well off the middle of the arch.
        {{3, 1, 2}, -30, true}, {{3.9f, 1, 2}, 0, true}, {{2, 1, 2}, 0, false},  // Through the opening.
        {{2, 1, -2}, 0, false},
    };
    for (const auto& [player, yaw, hidden] : cases) {
        const Quaternion looking = FromEuler({24, yaw, 0});
        // Seven back along a view pitched down by 24 degrees. For the player at (2, 1, 2) with yaw
        // 0 this puts the eye at about (2, 4.65, -4.39), on the far side of the arch.
        camera.GetTransform().SetPosition(player + Vector3{0, 0.8f, 0} - looking * WorldForward * 7.f);
        camera.GetTransform().SetRotation(looking);
        camera.Subject = player;
        // The pass also holds an instance for the shadow, with full alpha, so the lowest alpha is
        // the one of the visible arch. A clear view demands exactly 1, not merely a high value.
        const DrawPass pass = Drawn().Passes.at(0);
        // The shadow is drawn whole.
        const float opacity =
            std::ranges::min(pass.Instances, {}, [](const MeshInstance& one) { return one.Paint.A; }).Paint.A;
        SCOPED_TRACE(testing::Message() << player.x << " " << player.z);
        if (hidden) {
            EXPECT_LT(opacity, 0.3f);
        } else {
            EXPECT_EQ(opacity, 1);
        }
    }
}

TEST(Stage, AGoalFadesWhileItsNetIsInTheWayOrAPostStandsRightBeforeTheLens) {
    TestEngine app;
    app.Open(
        R"([{"Name": "Eye", "Camera": {}}, {"Scale": 1.25, "Model": {"Mesh": "scenery/GoalNet", "SeeThrough": true}}])");
    Camera& camera = app.The<Camera>();
    struct Case {
        Vector3 Eye, Player;
        bool Faded;
    };
    const Case cases[]{
        {{0, 3, 7}, {0, 1, -2}, true},         // From behind the goal.
        {{6.2f, 2, -1.2f}, {4, 1, 9}, true},   // A post is just beside the lens, clear of the line of sight.
        {{7.2f, 2, -4.2f}, {5, 1, 6}, false},  // The same, further back.
        {{0, 3, -9}, {0, 1, -2}, false},       // From the field.
    };
    for (const auto& [eye, player, faded] : cases) {
        SCOPED_TRACE(testing::Message() << eye.x << " " << eye.z);
        camera.GetTransform().SetPosition(eye);
        camera.GetTransform().SetRotation(Facing(player - eye));
        camera.Subject = player;
        const DrawPass pass = Drawn().Passes.at(0);
        // The goal is the one model in the scene, so a single transparent draw means that it has
        // faded.
        EXPECT_EQ(pass.Transparent.size(), faded ? 1u : 0u);
    }
}

TEST(Stage, OfNamesThatCoverOneAnotherOnlyTheNearestIsShown) {
    TestEngine app;
    app.Open(R"([{"Camera": {}}, {"Name": "Near", "Position": [0, 0, 6], "WorldLabel": {"Text": "Ada"}},
                 {"Name": "Far", "Position": [0, 0, 9], "WorldLabel": {"Text": "Bo"}}])");
    // The alpha of every glyph corner, nearest label first: "Ada" has 12 corners and "Bo" 8.
    const auto alphas = [] {
        const DrawList list = Drawn();
        std::vector<int> alpha;
        for (const QuadVertex& corner : list.Passes.at(0).Glyphs) alpha.push_back(corner.Tint.a);
        return alpha;
    };
    // Four corners a glyph make 12 for both hidden cases and 20 once the names are apart. A
    // covered name adds no corners at all instead of invisible ones, and those that are shown have
    // full alpha.
    const std::pair<float, std::size_t> cases[]{{0, 12}, {0.3f, 12}, {4, 20}};
    for (const auto& [aside, corners] : cases) {
        app.Object("Far").GetTransform().SetPosition({aside, 0, 9});
        const std::vector<int> alpha = alphas();
        ASSERT_EQ(alpha.size(), corners) << aside;
        EXPECT_EQ(std::ranges::min(alpha), 255) << aside;
    }

    // Halfway out from behind, it is faint but there.
    app.Object("Far").GetTransform().SetPosition({0.45f, 0, 9});
    // The farther label comes last, so the last corner belongs to "Bo".
    const std::vector<int> alpha = alphas();
    ASSERT_EQ(alpha.size(), 20u);
    EXPECT_GT(alpha.back(), 0);
    EXPECT_LT(alpha.back(), 255);
}

TEST(Stage, AShadowLiesOnTheFirstFloorBelowEvenOverACrack) {
    TestEngine app;
    // The upper boxes span x -1.95 to -0.05 and 0.05 to 1.95, which leaves a crack of 0.1 right
    // under the decal at x 0. Their tops are at 2 + 0.5 and the cylinder's at 0.5, hence the two
    // heights. With no floor left, there must be no decal either.
    app.Open(R"([
        {"Position": [0, 6, -14], "Camera": {}},
        {"Position": [0, 5, 0], "GroundDecal": {}},
        {"Name": "Upper", "Position": [0, 2, 0], "Children": [
            {"Position": [-1, 0, 0], "Model": {"Shape": "Box", "Size": [1.9, 1, 2]}},
            {"Position": [1, 0, 0], "Model": {"Shape": "Box", "Size": [1.9, 1, 2]}}]},
        {"Name": "Lower", "Model": {"Shape": "Cylinder", "Size": [5, 1, 5]}}])");

    EXPECT_NEAR(Drawn().Passes.at(0).Decals.at(0).Position.y, 2.5f, 0.05f);
    app.Object("Upper").SetActive(false);
    EXPECT_NEAR(Drawn().Passes.at(0).Decals.at(0).Position.y, 0.5f, 0.05f);
    app.Object("Lower").SetActive(false);
    EXPECT_TRUE(Drawn().Passes.at(0).Decals.empty());
}

TEST(Stage, ParticlesOutliveTheTileThatBreaksAndOneShotEffectsCleanUp) {
    TestEngine app;
    app.Open(R"([{"Position": [0, 0, -9], "Camera": {}}, {"Name": "Tile", "ParticleSystem": {"Effect": "TileBreak"}},
                 {"Template": "effects/Impact", "Position": [0, 0, -99]}])");
    // This Ref turns false once the object is destroyed, which is how the test sees that the
    // effect has cleaned up after itself. It plays at z -99, behind the camera, so the sprites
    // counted below are those of the tile.
    const Ref<SceneObject> impact = app.Object("Impact");

    app.Object("Tile").Find<ParticleSystem>()->Play();
    // Switched off in the same frame in which the effect starts, as happens to a tile that breaks.
    // The particles must still be there five frames later.
    app.Object("Tile").SetActive(false);
    app.Step(5);
    EXPECT_FALSE(Drawn().Passes.at(0).Sprites.empty());
    EXPECT_TRUE(impact);

    app.RunFor(2);
    EXPECT_TRUE(Drawn().Passes.at(0).Sprites.empty());
    EXPECT_FALSE(impact);
}

template <class T>
void LoadAll(const std::string& folder) {
    const std::vector<std::string> paths = ShippedAssets().List(folder);
    // Without this, a misspelt or empty folder would pass, as the loop would have nothing to load.
    EXPECT_FALSE(paths.empty()) << folder;
    // Listed paths include the folder and an extension, but assets are loaded by a name without
    // either, such as "skins/Hat_Cap_001" from the folder "models".
    for (const std::filesystem::path path : paths)
        Assets().Load<T>(path.lexically_relative(folder).replace_extension());
}

TEST(ShippedLook, EverythingLoadsAndEverySkinFitsTheRobotAndHasAnIcon) {
    TestEngine app;
    LoadAll<Mesh>("models");
    LoadAll<Material>("materials");
    LoadAll<ParticleEffect>("particles");
    LoadAll<AnimationSet>("animations");

    app.Open(R"([{"Template": "character/Robot"}])");
    for (const std::filesystem::path path : ShippedAssets().List("models/skins")) {
        // The part of the file name before the first underscore is the slot: "Hat_Cap_001" needs
        // an object "Hat" with a SkinnedModel on the robot.
        const std::string skin = path.stem();
        EXPECT_TRUE(app.Object(skin.substr(0, skin.find('_'))).Find<SkinnedModel>()) << skin;
        EXPECT_TRUE(ShippedAssets().TryRead("icons/skins/" + skin + ".png")) << skin;
        const Mesh& mesh = *Assets().Load<Mesh>("skins/" + skin);
        for (const MeshVertex& vertex : mesh.Levels.back().Vertices) {
            // FindBone gives a negative number for an unknown name. A vertex bound to such a bone
            // would have nothing in the robot's animations to move it.
            ASSERT_GE(app.The<Animator>().Animations->FindBone(mesh.Bones[vertex.Bone]), 0) << skin;
        }
    }
}

}  // namespace
}  // namespace romp
