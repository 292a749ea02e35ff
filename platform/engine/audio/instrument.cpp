#include "platform/engine/audio/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/json.h"
#include "platform/engine/scene/random_source.h"

namespace romp {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// The note's frequency at each sample, in turns per sample.
std::vector<float> PitchCurve(const Instrument& instrument, int pitch, std::size_t length) {
    std::vector<float> curve(length);
    for (std::size_t index = 0; index < length; ++index) {
        const float time = static_cast<float>(index) / SampleRate;
        const float bend = instrument.Scoop * std::exp(-time / instrument.ScoopTime) + instrument.Glide * time +
                           instrument.Vibrato * std::sin(Turn * instrument.VibratoRate * time);
        curve[index] = std::min(440 * std::exp2((static_cast<float>(pitch - 69) + bend) / 12) / SampleRate, 0.5f);
    }
    return curve;
}

/// Calls `next(frequency)` for each sample and adds the result, fading, for as long as it can be heard.
template <class Next>
void AddFading(std::vector<float>& samples, const std::vector<float>& curve, float level, float fade, Next next) {
    const float kept = std::exp(-fade / SampleRate);
    for (std::size_t index = 0; index < samples.size() && level > 1e-5f; ++index, level *= kept)
        samples[index] += level * next(curve[index]);
}

void AddOvertone(std::vector<float>& samples, const std::vector<float>& curve, const Overtone& overtone) {
    AddFading(samples, curve, overtone.Level, overtone.Fade, [&, phase = 0.0f](float frequency) mutable {
        const float step = frequency * overtone.Ratio;
        phase += step;
        phase -= std::floor(phase);
        // What is too high for the sample rate would come back as a false, lower tone.
        return step < 0.45f ? std::sin(Turn * phase) : 0;
    });
}

void AddNoise(std::vector<float>& samples, const std::vector<float>& curve, const Instrument& instrument,
              std::uint64_t seed) {
    RandomSource random{seed};
    // A band-pass of two trapezoidal integrators: unlike a plain pair of integrators, it is stable and keeps its
    // centre where it is asked for, all the way up to the highest frequency that the sample rate can carry.
    constexpr float Damping = 1;
    float low = 0;
    float band = 0;
    AddFading(samples, curve, instrument.Noise, instrument.NoiseFade, [&](float frequency) {
        const float tuning = std::tan(std::numbers::pi_v<float> * std::min(frequency * instrument.NoiseBand, 0.49f));
        const float high =
            (random.Between(-1, 1) - (Damping + tuning) * band - low) / (1 + tuning * (Damping + tuning));
        const float bandStep = tuning * high;
        const float output = band + bandStep;
        band = output + bandStep;
        const float lowStep = tuning * output;
        low += 2 * lowStep;
        return output;
    });
}

}  // namespace

void Instrument::Validate(const Json& json) const {
    if (Attack <= 0 || Release <= 0 || Release > 10 || ScoopTime <= 0)
        json.Fail("Attack, Release and ScoopTime must be above 0, and Release at most 10");
    const auto isSound = [](const Overtone& overtone) { return overtone.Ratio > 0 && overtone.Fade >= 0; };
    if (!std::ranges::all_of(Overtones, isSound) || !isSound({NoiseBand, Noise, NoiseFade}))
        json.Fail("a ratio or band must be above 0, and a fade not below");
}

std::vector<float> Instrument::Play(int pitch, float seconds, std::uint64_t seed) const {
    std::vector<float> samples(static_cast<std::size_t>((seconds + Release) * SampleRate));
    const std::vector<float> curve = PitchCurve(*this, pitch, samples.size());
    for (const Overtone& overtone : Overtones) AddOvertone(samples, curve, overtone);
    AddNoise(samples, curve, *this, seed);

    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / SampleRate;
        const float unreleased = std::min((seconds + Release - time) / Release, 1.0f);
        samples[index] *= std::min(time / Attack, 1.0f) * unreleased * unreleased;
    }
    return samples;
}

}  // namespace romp
