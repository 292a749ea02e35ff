/*
 * Plays small matches to check what characters look and sound like when they die, jump, run, fall
 * or change their skin. The tests drive input or simulation state, let some frames pass and then
 * read the views, particles and recorded sounds that follow from it. The online tests hold two
 * matches on one server over a poor link: Ann is in play first, Bob comes later, and Ann's doings
 * are mostly judged by how Bob's game shows her.
 */
#include <gmock/gmock.h>

#include <set>

#include "client/match/characters/death_burst_view.h"
#include "client/match/skin_change/skin_in_runtime_update_provider.h"
#include "client/match/sounds/character_audio_manager.h"
#include "meta/customisation/animation_provider.h"
#include "meta/customisation/character_skin_saver.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/sim/navigation/path_finder.h"
#include "simulation/model/character_components.h"
#include "tests/client/match/small_match.h"
#include "tests/support/worn_skin.h"

namespace romp {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Sizes are full lengths: centred on z 8 and 1 deep, the lava begins at z 7.5. At 40 across, a
// player running straight ahead cannot miss it.
constexpr const char* LavaAhead =
    R"({"Position": [0, 0, 8], "StaticCollider": {"Shape": {"Box": [40, 1, 1]}, "Tag": "Lava", "IsTrigger": true}})";

const VariantData* Skin(std::string_view name) { return Assets().Load<PartDatabase>("parts")->VariantDataByName(name); }

TEST(Characters, DeathHidesThePlayerBehindABurstAndRespawnTurnsTheCameraWithThem) {
    SmallMatch game{FlatGround(std::string{LavaAhead} + R"(, {"Position": [5, 0, 0], "Rotation": [0, -90, 0],
        "StaticCollider": {"Shape": {"Box": [1, 1, 1]}, "Tag": "RespawnPoint", "IsTrigger": true}})")};
    game.Play();
    int deaths = 0;
    const Subscription counting = game.The<PlayerViewProvider>().OnDeath.Subscribe([&] { ++deaths; });
    const SceneObject& rig = game.The<DeathBurstView>().Object();
    game.Hold(Key::W);
    ASSERT_TRUE(game.RunUntil([&] { return rig.FindChild("Knockout"); }, 3));
    EXPECT_FALSE(game.Player().Object().IsActive());
    EXPECT_NEAR(rig.FindChild("Knockout")->GetTransform().Position().z, 7.5f, 0.5f) << "where the lava was met";
    // W stays held while the burst plays out. The single death counted below shows that a dead
    // player does not run on and die again.
    game.RunFor(2);
    game.Release(Key::W);
    EXPECT_EQ(rig.FindChild("Knockout"), nullptr) << "the burst is over";
    EXPECT_EQ(deaths, 1);

    // The position has to be set before Respawn, which puts the player there.
    game.Player().SetRespawnPosition({5, 0, 0}, FixedQuaternion::FromEuler({0, -90, 0}));
    game.Player().Respawn();
    game.Step(4);
    EXPECT_TRUE(game.Player().Object().IsActive());
    EXPECT_EQ(game.Player().GetCurrentRespawnPosition(), (FixedVector3{5, 0, 0}));
    EXPECT_NEAR(game.Position().x, 5, 0.01);
    // A turn of -90 degrees reads as 270, because the camera's angles are compared in the range
    // from 0 to 360.
    EXPECT_NEAR(game.CameraAngles().y, 270, 0.1);
}

TEST(Characters, ADeathOrFinishThatWasWronglyPredictedLeavesNoTrace) {
    SmallMatch game;
    game.Play();
    int reports = 0;
    const Subscription deaths = game.Player().OnDeath.Subscribe([&] { ++reports; });
    const Subscription finishes = game.Player().OnFinish.Subscribe([&] { ++reports; });
    // Stands in for what a predicted frame raises, so that each event can be dispatched by hand in
    // the stages a wrong prediction goes through.
    FrameEvents predicted;
    predicted.Raise(EventOnEntityDeath{.Entity = game.Player().Entity()});
    predicted.Raise(EventOnEntityFinished{.Entity = game.Player().Entity()});

    for (const SimEvent& event : predicted.Raised()) {
        // The player is hidden as soon as the event is predicted and comes back when it is
        // cancelled. Subscribers to OnDeath and OnFinish hear of neither stage, since a report
        // could not be taken back.
        game.Runner().Events.Dispatch(event, EventStage::Raised);
        EXPECT_FALSE(game.Player().Object().IsActive());
        game.Runner().Events.Dispatch(event, EventStage::Cancelled);
        EXPECT_TRUE(game.Player().Object().IsActive());
    }
    EXPECT_EQ(reports, 0);
}

TEST(Characters, OnlyTheAirJumpPuffsSmokeAndBothAreHeard) {
    SmallMatch game;
    game.Play();
    const ParticleSystem& smoke = game.Player().Object().FindBelow<AnimationProvider>()->SmokeParticles();
    // Drops whatever was heard while the match was starting, as the list is compared exactly
    // below.
    game.Sounds.clear();

    game.Press(Key::Space);
    // Short enough for the player to be still in the air, which makes the second press an air
    // jump.
    game.RunFor(0.2);
    EXPECT_TRUE(game.Player().Object().FindBelow<Animator>()->Flag("Jump"));
    EXPECT_FALSE(smoke.IsPlaying());
    game.Press(Key::Space);
    EXPECT_TRUE(smoke.IsPlaying());
    game.RunFor(2);
    // No movement key was pressed, so the one footstep is the landing.
    EXPECT_THAT(game.Sounds, testing::ElementsAre("Jump", "Jump", "Footstep"));
}

TEST(Characters, StepsAreHeardAndAFallScreams) {
    // The ground's top lies at height 0 and its edge 20 units from the centre. Three seconds of
    // running stay on it, and three more carry the player over the edge.
    SmallMatch game{{.Objects = R"({"Position": [0, -1, 0], "StaticCollider": {"Shape": {"Box": [40, 2, 40]}}})"}};
    game.Play();
    game.Hold(Key::W);
    game.RunFor(3);
    EXPECT_THAT(game.Sounds, Contains("Footstep").Times(testing::Gt(6)));
    EXPECT_THAT(game.Sounds, Contains("Scream").Times(0));
    game.RunFor(3);
    // Exactly one scream, however long the fall goes on.
    EXPECT_THAT(game.Sounds, Contains("Scream").Times(1));
}

TEST(CharacterSounds, ThePoolGrowsAndAFadeNeverSilencesASourcesNextSound) {
    TestGame game;
    game.Open(R"([{"Name": "Robot"}, {"CharacterAudioManager": {"sourcesCount": 1,
                  "audioSourceTemplate": {"SoundSource": {}}}}])");
    CharacterAudioManager& manager = game.The<CharacterAudioManager>();
    Transform& robot = game.Object("Robot").GetTransform();
    SoundSource& first = game.The<SoundSource>();
    const auto longClip = Assets().Load<SoundClip>("GameMusic");

    manager.PlaySound(longClip, &robot);
    // The only source is busy, so the pool has to add a second one instead of cutting off the
    // first.
    manager.PlaySound(longClip, &robot);
    robot.SetPosition({4, 0, 0});
    game.RunFor(0.5);
    EXPECT_EQ(manager.Object().Children().size(), 2);
    // Half of the full volume of 0.5, so the source is in the middle of a fade.
    EXPECT_NEAR(first.Volume, 0.25, 0.02);
    // The robot moved after the sound had begun, so the source follows it, 1.5 units above its
    // position.
    EXPECT_EQ(first.GetTransform().Position(), Vector3(4, 1.5, 0));

    // Frees the source with its fade unfinished. If that fade ran on, the new sound would not be
    // playing at full volume a second later.
    first.Stop();
    manager.PlaySound(longClip, nullptr);
    game.RunFor(1);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(first.Volume, 0.5f);
}

TEST(CharacterSounds, StepsTakenTogetherDifferSlightlyInPitch) {
    TestGame game;
    game.Open(R"([{"CharacterAudioManager": {"audioSourceTemplate": {"SoundSource": {}}}},
                  {"Name": "A"}, {"Name": "B"}, {"Name": "C"}, {"Name": "D"}, {"Name": "E"}, {"Name": "F"}])");
    CharacterAudioManager& manager = game.The<CharacterAudioManager>();
    const auto footstep = Assets().Load<SoundClip>("Footstep");

    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        manager.PlaySound(footstep, &game.Object(name).GetTransform());
    // A set merges equal values, so a size of six means that no two pitches are the same.
    std::set<float> pitches;
    for (auto* pooled : manager.Object().Children()) pitches.insert(pooled->Find<SoundSource>()->Pitch);
    EXPECT_EQ(pitches.size(), 6);
    EXPECT_GE(*pitches.begin(), 0.94f);
    EXPECT_LE(*pitches.rbegin(), 1.06f);
}

TEST(Characters, ASteeredEntityRunsAndASlimePlaysItsDeath) {
    SmallMatch game{FlatGround(R"({"Name": "Steered", "PathFinder": {}, "View": {
        "SimEntityView": {"OutlivesEntity": true, "OnEntityBound": "AnimationSlime.Initialize",
                          "OnEntityDestroyed": "AnimationSlime.Death"},
        "Animator": {"Animations": "Robot"}, "BotAnimationView": {"animator": "."},
        "AnimationSlime": {"animator": ".", "deathAnimationClip": "Land"}}})")};
    game.Play();
    // A Ref, because the last check asks whether the view has been destroyed.
    const Ref<Animator> animator = game.Object("Steered").Find<Animator>();
    const EntityHandle entity = animator->Object().Find<SimEntityView>()->Entity();
    SimFrame& frame = const_cast<SimFrame&>(*game.Runner().Verified());
    // The frame is edited by hand below. While paused, the simulation does not compute over those
    // edits.
    game.Runner().IsPaused = true;
    EXPECT_EQ(animator->Number("Speed"), 0);

    frame.Get<PathFinder>(entity).Velocity = {0, 0, -2};
    game.Step();
    EXPECT_EQ(animator->Number("Speed"), 1);
    // A speed of 2 comes out as 0.4 here, while floatMovementVertical passes on the signed z as it
    // is.
    EXPECT_FLOAT_EQ(animator->Number("floatMovementSpeed"), 0.4f);
    EXPECT_EQ(animator->Number("floatMovementVertical"), -2);

    // OutlivesEntity keeps the view after its entity is gone, long enough to play the death clip.
    // It then has to remove itself.
    frame.Destroy(entity);
    game.RunFor(0.5);
    EXPECT_EQ(animator->Number("floatMovementSpeed"), 0);
    EXPECT_TRUE(game.RunUntil([&] { return !animator; }, 1));
}

class OnlineCharacters : public testing::Test {
protected:
    // The link is made poor before anyone joins, and only Ann brings a saved character. Bob joins
    // the room here but stays out of the match until BobComes, so a test can change things before
    // he sees them.
    void SetUp() override {
        ann.Net.Quality = bob.Net.Quality = PoorLink;
        ann.JoinRoom("<size=900%>Ann", {{"SavedCharacter", CharacterSkinSaver::DefaultSave()}});
        bob.JoinRoom("Bob");
        ann.StartOnline();
        ann.AwaitPlayer();
    }

    void BobComes() {
        bob.StartOnline();
        bob.AwaitPlayer();
        bob.RunFor(2);
        ASSERT_TRUE(ann.OtherPlayer() && bob.OtherPlayer());
    }

    // Comes first so that it is destroyed after both matches that point to it.
    TestServer server;
    SmallMatch ann{FlatGround(LavaAhead), "", &server};
    SmallMatch bob{FlatGround(LavaAhead), "", &server};
};

TEST_F(OnlineCharacters, PeersSeeEachOthersNamesAndChangesOfSkin) {
    BobComes();
    EXPECT_EQ(bob.OtherPlayer()->Object().FindBelow<WorldLabel>()->Text, PlainText("<size=900%>Ann"));
    // Players see no label above their own character.
    EXPECT_EQ(bob.Player().Object().FindBelow<WorldLabel>(), nullptr);
    EXPECT_EQ(SkinOf(bob.OtherPlayer()->Object(), "Body"), "skins/Body_Yellow_001");
    const std::string bobsHair = SkinOf(bob.Player().Object(), "Hair");

    ann.The<SkinInRuntimeUpdateProvider>().SetNewPart(Skin("Hair_Spikes_001"));
    // The choice is saved at once, before a frame has run; the peers need the second that follows.
    EXPECT_THAT(CharacterSkinSaver::LoadJson(), HasSubstr("Hair_Spikes_001"));
    ann.RunFor(1);
    EXPECT_EQ(SkinOf(ann.Player().Object(), "Hair"), "skins/Hair_Spikes_001");
    EXPECT_EQ(SkinOf(bob.OtherPlayer()->Object(), "Hair"), "skins/Hair_Spikes_001");
    EXPECT_EQ(SkinOf(bob.Player().Object(), "Hair"), bobsHair);
}

TEST_F(OnlineCharacters, APeerWhoKeepsTurningIsSeenWithoutJumps) {
    BobComes();
    Vector3 last = bob.OtherPlayer()->GetTransform().Position();
    float longestStep = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The direction flips every 30 frames: right for 0 to 29, left for 30 to 59, and so on.
        const bool right = frame / 30 % 2 == 0;
        // UserInput() belongs to the current game, so Ann's must be current for the axis to reach
        // her.
        ann.Get().MakeCurrent();
        UserInput().Post(PadAxisEvent{PadAxis::LeftX, right ? 1.f : -1.f});
        ann.Step();
        const Vector3 now = bob.OtherPlayer()->GetTransform().Position();
        // The exchange returns the previous position while storing the new one. Bob is not stepped
        // separately, as Ann's step advances his game as well.
        longestStep = std::max(longestStep, glm::distance(std::exchange(last, now), now));
    }
    // Each turn is mispredicted by over a unit.
    EXPECT_THAT(longestStep, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.6f)));
}

TEST_F(OnlineCharacters, SomeoneWhoComesLateDoesNotSeeTheDead) {
    ann.Hold(Key::W);
    // Waits for the verified frame, since a death that was only predicted might still be undone.
    // Bob arrives after the event and has just the state to go by.
    ASSERT_TRUE(ann.RunUntil([&] { return IsCharacterDead(*ann.Runner().Verified(), ann.Player().Entity()); }));
    BobComes();
    EXPECT_FALSE(bob.OtherPlayer()->Object().IsActive());

    ann.Release(Key::W);
    ann.Player().Respawn();
    ann.RunFor(1);
    EXPECT_TRUE(bob.OtherPlayer()->Object().IsActive());
    // The skin must be right although the character was hidden when Bob first received it.
    EXPECT_EQ(SkinOf(bob.OtherPlayer()->Object(), "Body"), "skins/Body_Yellow_001");
}

}  // namespace
}  // namespace romp
