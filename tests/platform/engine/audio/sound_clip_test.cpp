/*
 * Checks clips at the level of their samples, with no device or mixer: a recipe in JSON is read,
 * synthesised and then measured for pitch, spectrum, loudness and smooth ends. ClipOf and
 * SineTrack build small recipes for the first tests, while the last one goes through the shipped
 * sounds. A TestEngine is created first in each test, before any recipe is read.
 */
#include "platform/engine/audio/sound_clip.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "tests/support/json_errors.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

// The settings go in front of the tracks with a comma between them, so they must not be empty.
SoundClip ClipOf(const std::string& tracks, const std::string& settings = R"("Step": 0.5)") {
    return ReadJsonAs<SoundClip>(Json::Parse("{" + settings + R"(, "Tracks": [)" + tracks + "]}", "clip"));
}

std::string SineTrack(const std::string& notes) {
    return R"({"Instrument": {"Overtones": [{}]}, "Notes": ")" + notes + "\"}";
}

/// The frequency of a pure tone, measured over half a second.
int FrequencyFrom(const SoundSamples& samples, double start) {
    // A tone crosses zero twice a cycle, so the crossings in half a second equal its frequency:
    // 440 Hz makes 220 cycles and 440 crossings. Silence gives 0. The samples must be mono and
    // reach one past the half second, as each is compared with the next.
    const auto first = static_cast<std::size_t>(start * SampleRate);
    int crossings = 0;
    for (std::size_t index = first; index < first + SampleRate / 2; ++index)
        crossings += (samples.Data[index] < 0) != (samples.Data[index + 1] < 0);
    return crossings;
}

TEST(SoundClip, PlaysItsNotesInTuneAndInTime) {
    const TestEngine app;
    // At 0.5 s a step, A4 is held by the dash until 1.0, the bar takes no time, the two dots are
    // silent until 2.0, C#5 lasts until 2.5 and Bb3 until 3.0. The first window, 0.4 to 0.9,
    // crosses a step on purpose: a held note must not break off there.
    const SoundSamples samples = ClipOf(SineTrack("A4 - | . . C#5 Bb3")).Synthesise();

    EXPECT_NEAR(FrequencyFrom(samples, 0.4), 440, 2);
    EXPECT_EQ(FrequencyFrom(samples, 1.2), 0);
    EXPECT_NEAR(FrequencyFrom(samples, 2.0), 554, 2);
    EXPECT_NEAR(FrequencyFrom(samples, 2.52), 233, 4);
}

/// Of the power of a sound's first 4096 samples: the share above `split` Hz, and the centre, weighted by power.
std::pair<double, double> Spectrum(const SoundSamples& samples, double split) {
    constexpr int Window = 4096;
    double total = 0, above = 0, weighted = 0;
    // A plain Fourier sum, one bin at a time, which costs about 8 million steps. Bin 0 is left out
    // so that a constant offset does not count as power. The sound must be mono, at least 4096
    // samples long and not silent, or the shares would be 0 / 0.
    for (int bin = 1; bin < Window / 2; ++bin) {
        std::complex<double> sum = 0;
        for (int index = 0; index < Window; ++index)
            sum += static_cast<double>(samples.Data[index]) *
                   std::polar(1.0, -2 * std::numbers::pi * bin * index / Window);
        const double power = std::norm(sum), frequency = double{SampleRate} * bin / Window;
        total += power;
        weighted += power * frequency;
        if (frequency > split) above += power;
    }
    return {above / total, weighted / total};
}

TEST(SoundClip, NoiseSitsInTheBandOfItsRecipeAndEachHitIsItsOwn) {
    const TestEngine app;
    // The shaker's band is eight times its note, C6 at 1047 Hz; a band-pass of this width has a long upper skirt.
    const SoundSamples shaker = ClipOf(R"({"Instrument": "Shaker", "Notes": "C6 C6"})", R"("Step": 0.1)").Synthesise();
    const auto [aboveTwelveKilohertz, centre] = Spectrum(shaker, 12000);
    EXPECT_LT(aboveTwelveKilohertz, 0.25);
    EXPECT_GT(centre, 7000);
    EXPECT_LT(centre, 10000);

    // The second hit starts one step of 0.1 s in. It plays the same note, so the two stretches
    // would be equal if the noise began from the same state again.
    const auto hit = shaker.Data.begin() + SampleRate / 10;
    EXPECT_FALSE(std::equal(shaker.Data.begin(), hit, hit));
}

TEST(SoundClip, RefusesARecipeThatCannotBePlayed) {
    const TestEngine app;
    using testing::HasSubstr;
    EXPECT_THAT(JsonErrorOf([] { ClipOf(SineTrack("C4 H4")); }), HasSubstr("Tracks[0].Notes: \"H4\" is not a note"));
    EXPECT_THAT(JsonErrorOf([] { ClipOf(R"({"Notes": "C4"})"); }), HasSubstr("needs an Instrument"));
    EXPECT_THAT(JsonErrorOf([] { ClipOf(SineTrack("C4"), R"("Step": 1e9)"); }), HasSubstr("two minutes"));
    // The tracks have 3 and 2 steps. Two does not go into three, so the shorter track could not
    // repeat up to a common end, and the error names that one.
    EXPECT_THAT(JsonErrorOf([] { ClipOf(SineTrack("C4 . .") + "," + SineTrack("C4 ."), R"("Seamless": true)"); }),
                HasSubstr("Tracks[1]: its steps do not go evenly"));
}

TEST(SoundClip, EveryShippedSoundIsAudibleAndNeitherClipsNorClicks) {
    const TestEngine app;
    int loops = 0;
    for (const std::string& path : ShippedAssets().List("sounds")) {
        // Recipes of instruments lie below the same folder but are not clips.
        if (path.starts_with(Instrument::AssetFolder)) continue;
        SCOPED_TRACE(path);
        const auto clip = ReadJsonAs<SoundClip>(ShippedAssets().ReadJson(path));
        const auto [channels, data] = clip.Synthesise();

        double power = 0;
        for (const double sample : data) power += sample * sample;
        EXPECT_GT(std::sqrt(power / static_cast<double>(data.size())) / INT16_MAX, 0.04);
        // The lowest sample is negated as an int, so that -32768 becomes 32768 and does not
        // overflow 16 bits.
        EXPECT_LT(std::max<int>(std::ranges::max(data), -std::ranges::min(data)), 0.8 * INT16_MAX);

        // A loop's end meets its start; any other sound rises out of silence and returns to it.
        constexpr int InaudibleStep = 200;
        // Stepping back by the channel count lands on the first channel of the last frame, the one
        // that data.front() belongs to. In stereo the very last sample is the other ear's.
        const int last = data[data.size() - channels];
        EXPECT_NEAR(data.front(), clip.Seamless ? last : 0, InaudibleStep);
        EXPECT_NEAR(last, clip.Seamless ? data.front() : 0, InaudibleStep);
        loops += clip.Seamless;
    }
    // Guards against a loop that loses its Seamless setting, which would still pass the checks for
    // an ordinary sound if its ends were quiet. Adding or removing a shipped loop means changing
    // this number.
    EXPECT_EQ(loops, 2);
}

}  // namespace
}  // namespace romp
