/*
 * Checks how a source behaves in a running scene, first with no device, where only its timing can
 * be observed, and then through a loopback device whose output is measured in each ear. The
 * HeardSound tests begin with the hum already audible, since SetUp plays it and waits for its
 * clip. Changes to the source, mixer or transforms take effect at the next engine step, so a
 * measurement steps first and renders afterwards. The define must come before alext.h is included
 * by any header, or the loopback functions are not declared.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/engine/audio/sound_source.h"

#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/engine/audio/openal_device.h"
#include "tests/platform/engine/audio/loopback_device.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

// One step of 1 s makes the hum a one-second clip. The distances 5 and 25 matter only to the test
// that makes it positional.
constexpr std::string_view HumAndEars = R"([
    {"Name": "Ears", "SoundListener": {}},
    {"Name": "Hum", "SoundSource": {"Group": "Music", "NearDistance": 5, "FarDistance": 25, "Clip":
        {"Step": 1, "Tracks": [{"Instrument": {"Overtones": [{}]}, "Notes": "A4"}]}}}])";

TEST(SoundSource, WithNoSoundDeviceAClipStillTakesItsTime) {
    TestEngine app;
    app.Get().AddService(std::make_unique<SoundMixer>(MakeOpenAlDevice(nullptr, nullptr)));
    app.Open(HumAndEars);
    SoundSource& hum = app.The<SoundSource>();
    // Doing without a device is reported once and is not an error.
    EXPECT_EQ(app.Logged.Warnings.size(), 1u);

    hum.Play();
    app.RunFor(1);
    // After exactly one second the voice is still there, and 0.1 s later it has ended. With
    // nothing consuming samples, the end has to come from the engine's own time.
    EXPECT_EQ(Mixer().VoiceCount(), 1);
    app.RunFor(0.1);
    EXPECT_FALSE(hum.IsPlaying());

    hum.Loop = true;
    hum.Play();
    // Three times the clip's length, so a source that ignored Loop would have stopped.
    app.RunFor(3);
    EXPECT_TRUE(hum.IsPlaying());
    hum.Object().SetActive(false);
    EXPECT_FALSE(hum.IsPlaying());
}

/// Listens to the real mix.
class HeardSound : public testing::Test {
protected:
    void SetUp() override {
        app.Get().AddService(std::make_unique<SoundMixer>(MakeLoopbackDevice(device)));
        app.Open(HumAndEars);
        app.The<SoundSource>().Play();

        // The clip is made on another thread.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        // Each try steps the engine and renders, which gives a finished clip the chance to start.
        // The fatal assertion ends SetUp, and the test body is then skipped.
        while (Loudness().x == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::yield();
        }
    }

    /// The peak in the left and the right ear, once changes have settled.
    Vector2 Loudness() {
        app.Step();
        // Both blocks go into the same buffer, so only the second is measured. The first absorbs
        // the ramp by which the mixer moves to a new volume or position. One call uses up 4096
        // frames of sound.
        std::vector<Vector2> frames(2048);
        for (int block = 0; block < 2; ++block)
            alcRenderSamplesSOFT(device, frames.data(), static_cast<int>(frames.size()));
        // Starting from 0 without taking absolute values finds the highest positive swing, which
        // is enough for a tone that swings evenly both ways.
        Vector2 peak{0};
        for (const Vector2 frame : frames) peak = glm::max(peak, frame);
        return peak;
    }

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    TestEngine app;
};

TEST_F(HeardSound, FollowsItsOwnGroupAndTheMasterUntilItEnds) {
    const float full = Loudness().x;

    Mixer().SetParameter("SFXVolume", -INFINITY);
    // Parameters are in decibels: 20 * log10(0.5) is about -6, which halves the amplitude. Muting
    // the effects must change nothing, as the hum is in the Music group.
    Mixer().SetParameter("MusicVolume", 20 * std::log10(0.5f));
    EXPECT_NEAR(Loudness().x, full / 2, 0.01);
    Mixer().SetParameter("MasterVolume", -INFINITY);
    EXPECT_LT(Loudness().x, 0.001);

    // A muted voice still runs, so it counts as playing until the clip's second is used up by the
    // ten further listens.
    EXPECT_TRUE(app.The<SoundSource>().IsPlaying());
    for (int listen = 0; listen < 10; ++listen) Loudness();
    EXPECT_FALSE(app.The<SoundSource>().IsPlaying());
}

TEST_F(HeardSound, StartsAsLateAsItIsAsked) {
    SoundSource& hum = app.The<SoundSource>();
    // The hum still sounds from SetUp, so this call has to cut it off for the exact zero below to
    // hold. The source counts as playing during the delay too.
    hum.Play(0.1f);
    EXPECT_TRUE(hum.IsPlaying());
    EXPECT_EQ(Loudness().x, 0);
    app.RunFor(0.1);
    EXPECT_GT(Loudness().x, 0.1);
}

TEST_F(HeardSound, ComesFromItsSideOfTheListenerAndFadesWithDistance) {
    app.The<SoundSource>().Positional = true;
    Transform& hum = app.Object("Hum").GetTransform();

    // At 4 the hum is nearer than NearDistance and so at full volume. The ears turn and the hum
    // does not, which shows that the listener's rotation is used.
    hum.SetPosition({0, 0, 4});
    app.Object("Ears").GetTransform().SetRotation(FromEuler({0, -90, 0}));
    const Vector2 onTheRight = Loudness();
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x);

    hum.SetPosition({0, 0, 15});
    // Volume falls in a straight line between the two distances: at 15 it is (25 - 15) / (25 - 5)
    // = 0.5. At 30 it is beyond the far end and silent.
    EXPECT_NEAR(Loudness().y, onTheRight.y / 2, 0.01);
    hum.SetPosition({0, 0, 30});
    EXPECT_LT(Loudness().y, 0.001);
}

TEST(HeardMix, AMonoClipIsHeardAsLoudAsItsPeakSaysBesideAStereoOne) {
    // The same tone, once in one channel and once, barely panned, in two.
    constexpr std::string_view Twins = R"([
        {"Name": "Ears", "SoundListener": {}},
        {"Name": "Mono", "SoundSource": {"Clip":
            {"Step": 1, "Peak": 0.5, "Tracks": [{"Instrument": {"Overtones": [{}]}, "Notes": "A4"}]}}},
        {"Name": "Stereo", "SoundSource": {"Group": "Music", "Clip":
            {"Step": 1, "Peak": 0.5, "Tracks": [{"Instrument": {"Overtones": [{}]}, "Notes": "A4", "Pan": 0.001}]}}}])";
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    TestEngine app;
    app.Get().AddService(std::make_unique<SoundMixer>(MakeLoopbackDevice(device)));
    app.Open(Twins);

    const auto heard = [&](const char* name) {
        SoundSource& source = *app.Object(name).Find<SoundSource>();
        source.Play();
        // The clip is made on another thread.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        Vector2 peak{0};
        while (peak.x == 0 && std::chrono::steady_clock::now() < deadline) {
            app.Step();
            std::vector<Vector2> frames(4096);
            alcRenderSamplesSOFT(device, frames.data(), static_cast<int>(frames.size()));
            for (const Vector2 frame : frames) peak = glm::max(peak, frame);
        }
        // The first twin must be silent before the second is measured, or their peaks would add
        // up.
        source.Stop();
        app.Step();
        return peak;
    };
    for (const char* name : {"Mono", "Stereo"}) {
        const Vector2 peak = heard(name);
        // Sharing a mono tone between two ears at equal power would leave 0.5 * 0.71 = 0.35 in
        // each, far outside this tolerance.
        EXPECT_NEAR(peak.x, 0.5, 0.02) << name;
        EXPECT_NEAR(peak.y, 0.5, 0.02) << name;
    }
}

}  // namespace
}  // namespace romp
