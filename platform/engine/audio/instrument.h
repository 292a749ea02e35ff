#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"

namespace romp {

class Json;

inline constexpr int SampleRate = 44100;

/// One sine wave of an instrument's tone.
struct Overtone {
    float Ratio = 1;  ///< Its frequency, as a multiple of the note's.
    float Level = 1;
    float Fade = 0;  ///< How fast it dies away, per second; the high ones of a struck thing go first.

    ROMP_FIELDS(Ratio, Level, Fade)
};

/// How a note sounds: a sum of overtones and filtered noise under one envelope. Times are in seconds.
struct Instrument {
    static constexpr std::string_view AssetFolder = "sounds/instruments";

    std::vector<Overtone> Overtones;

    float Noise = 0;      ///< Level of the noise.
    float NoiseBand = 1;  ///< Where it centres, as a multiple of the note's frequency.
    float NoiseFade = 0;

    float Attack = 0.004f;  ///< From silence to full.
    float Release = 0.05f;  ///< From the end of the note to silence.

    float Scoop = 0;  ///< Semitones off pitch at the start, made up within about ScoopTime.
    float ScoopTime = 0.03f;
    float Glide = 0;    ///< Semitones per second, for as long as the note sounds.
    float Vibrato = 0;  ///< Semitones either way.
    float VibratoRate = 5.5f;

    ROMP_FIELDS(Overtones, Noise, NoiseBand, NoiseFade, Attack, Release, Scoop, ScoopTime, Glide, Vibrato, VibratoRate)

    void Validate(const Json& json) const;

    /// One note, held for `seconds` and then released. `pitch` is in semitones, with 69 at 440 Hz. Notes of other
    /// seeds differ in their noise.
    std::vector<float> Play(int pitch, float seconds, std::uint64_t seed = 0) const;
};

}  // namespace romp
