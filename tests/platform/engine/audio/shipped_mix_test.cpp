/*
 * Renders the shipped effects and music without a sound card and measures whether effects are
 * heard over the music and whether the mix stays below full scale. SetUp builds a scene with one
 * source for each sound and waits until the clips are made; the tests then start sources and
 * measure what Listen returns. Engine time and rendered sound advance together in Listen, so tests
 * should pass time through it and not by stepping the engine alone. The define has to precede
 * alext.h, which declares the loopback functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/audio/sound_source.h"
#include "tests/platform/engine/audio/loopback_device.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

/// The shipped sounds at the volumes that the game plays them, as heard through a loopback device.
class ShippedMix : public testing::Test {
protected:
    void SetUp() override {
        app.Get().AddService(std::make_unique<SoundMixer>(MakeLoopbackDevice(device)));
        std::string scene = R"([{"Name": "Ears", "SoundListener": {}},
            {"Name": "GameMusic", "SoundSource": {"Clip": "GameMusic", "Group": "Music", "Volume": 0.6, "Loop": true}},
            {"Name": "Pop", "SoundSource": {"Clip": "Pop", "Volume": 0.5}},
            {"Name": "ClickButton", "SoundSource": {"Clip": "ClickButton", "Volume": 0.8}},
            {"Name": "Jump", "SoundSource": {"Clip": "Jump", "Volume": 0.7}})";
        for (const char* step : Steps)
            scene += R"(, {"Name": ")" + std::string{step} + R"(", "SoundSource": {"Clip": "Footstep", "Volume": 0.5,
                         "Positional": true}})";
        app.Open(scene + "]");
        // The six steps share one clip, so preparing the first is enough.
        for (const char* name : {"GameMusic", "Pop", "ClickButton", "Jump", Steps[0]}) Prepare(Source(name));
    }

    SoundSource& Source(const char* name) { return *app.Object(name).Find<SoundSource>(); }

    /// Both channels, interleaved, a frame of the engine at a time.
    std::vector<float> Listen(double seconds) {
        constexpr int FrameSamples = SampleRate / 60;
        std::vector<float> heard;
        // Part of a frame counts as a whole one: 0.1 s gives 6 frames, 0.11 s gives 7.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            app.Step();
            // A Vector2 is used as one stereo frame of two floats, x for the left ear and y for
            // the right.
            std::vector<Vector2> samples(FrameSamples);
            alcRenderSamplesSOFT(device, samples.data(), FrameSamples);
            for (const Vector2 sample : samples) heard.insert(heard.end(), {sample.x, sample.y});
        }
        return heard;
    }

    static float Peak(const std::vector<float>& heard) {
        // The projection only decides which sample wins; max returns the sample itself, sign
        // included. For {0.2, -0.5} that is -0.5, hence the outer abs. The list must not be empty.
        return std::abs(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); }));
    }

    static double Decibels(const std::vector<float>& heard) {
        double power = 0;
        for (const double sample : heard) power += sample * sample;
        // This is the mean power of both channels, so 10 times the logarithm equals 20 times that
        // of the RMS: an RMS of 0.1 gives -20 dB. Pure silence gives minus infinity, so
        // differences make sense only while something plays.
        return 10 * std::log10(power / static_cast<double>(heard.size()));
    }

    static constexpr const char* Steps[] = {"Step1", "Step2", "Step3", "Step4", "Step5", "Step6"};

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    TestEngine app;

private:
    /// Clips are made on another thread; this waits until one is heard.
    void Prepare(SoundSource& source) {
        source.Play();
        // The deadline is in real time because the other thread does not follow the engine's
        // clock. When it passes, the test goes on and its measurements meet silence.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        while (Peak(Listen(1.0 / 60)) == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        source.Stop();
        // Lets the stop reach the mix, so that no rest of this sound gets into the next
        // measurement.
        Listen(1.0 / 60);
    }
};

TEST_F(ShippedMix, EffectsStandOutOfTheMusicAndNothingClips) {
    Source("GameMusic").Play();
    Listen(1);
    float loudest = 0;
    for (const char* effect : {"Pop", "ClickButton", "Jump", "Step1"}) {
        std::vector<double> rises;
        // The music rises and falls, so each try is compared with the tenth of a second just
        // before it, and the 0.3 s at the end lets the effect die away first.
        for (int time = 0; time < 7; ++time) {
            const double before = Decibels(Listen(0.1));
            Source(effect).Play();
            const std::vector<float> during = Listen(0.1);
            rises.push_back(Decibels(during) - before);
            loudest = std::max(loudest, Peak(during));
            Listen(0.3);
        }
        // Puts the median of the seven at index 3, so up to three tries may fall on a loud spot in
        // the music. A rise of 3 dB is about twice the power.
        std::ranges::nth_element(rises, rises.begin() + 3);
        EXPECT_GT(rises[3], 3) << effect << " is lost in the music";
    }
    EXPECT_LT(loudest, 0.9f);
}

TEST_F(ShippedMix, StepsTakenTogetherAtOneSpotDoNotAddUpInPhase) {
    Source(Steps[0]).Play();
    const float one = Peak(Listen(0.3));

    // Spread in pitch and start as characters' steps are, from any point in the run of their repeats.
    for (const int first : {1, 100, 1000}) {
        for (int index = 0; index < 6; ++index) {
            const SoundVariation variation = VariationOf(first + index, 0.06f, 0.08f);
            Source(Steps[index]).Pitch = variation.Pitch;
            Source(Steps[index]).Play(variation.Delay);
        }
        const float six = Peak(Listen(0.4));
        // Six equal steps exactly in phase would add 20 * log10(6) = 15.6 dB to one, while
        // unrelated ones add about 10 * log10(6) = 7.8 dB. The limit of 8 therefore fails if the
        // variations leave the steps aligned.
        EXPECT_LT(20 * std::log10(six / one), 8) << "from repeat " << first;
        EXPECT_LT(six, 0.9f);
    }
}

}  // namespace
}  // namespace romp
