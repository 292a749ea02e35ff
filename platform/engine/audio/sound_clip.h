#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/audio/instrument.h"
#include "platform/engine/audio/score.h"
#include "platform/engine/scene/asset.h"

namespace romp {

/// One instrument's part in a clip.
struct SoundTrack {
    Asset<romp::Instrument> Instrument;
    Score Notes;
    float Volume = 1;
    float Pan = 0;   ///< -1 (left) to 1 (right).
    float Echo = 0;  ///< How loud each repeat is next to the one before, below 1.

    ROMP_FIELDS(Instrument, Notes, Volume, Pan, Echo)
};

/// Sound at SampleRate, with its channels interleaved.
struct SoundSamples {
    int Channels = 1;
    std::vector<std::int16_t> Data;
};

/// A sound, kept as the recipe that makes it: loading one costs no more than reading its file.
struct SoundClip {
    static constexpr std::string_view AssetFolder = "sounds";

    float Step = 0.1f;  ///< Seconds for each step of the scores.
    int EchoSteps = 3;  ///< Between the repeats of an echo.
    float Peak = 0.7f;  ///< The mix is scaled so that its loudest sample is this much of full scale.
    /// A seamless clip is as long as its longest score, which the shorter ones repeat to fill, and what
    /// rings past its end is heard at its start.
    bool Seamless = false;
    std::vector<SoundTrack> Tracks;

    ROMP_FIELDS(Step, EchoSteps, Peak, Seamless, Tracks)

    void Validate(const Json& json) const;

    double Duration() const;

    /// Stereo when a track is panned; only a mono clip can have a place in the world. Safe on any thread.
    SoundSamples Synthesise() const;
};

}  // namespace romp
