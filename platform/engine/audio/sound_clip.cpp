/*
 * Checks a clip's recipe, works out its length and renders it to 16-bit samples. Synthesise adds
 * the tracks one by one to a Mixdown, whose buffer is sized from Duration, and then scales the sum
 * once at the end. Duration and the mixing must therefore agree on how far echoes and releases
 * reach. Both rely on what Validate checks: at least one track, and an instrument and notes in
 * each.
 */
#include "platform/engine/audio/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace romp {
namespace {

constexpr int EchoRepeats = 3;
constexpr int NoisyTakes = 4;
constexpr double LongestClip = 120;

// Needs at least one track, since the maximum of an empty range is undefined.
int LongestScore(const SoundClip& clip) {
    return std::ranges::max(clip.Tracks, {}, [](const SoundTrack& track) { return track.Notes.Steps; }).Notes.Steps;
}

/// Sums notes into interleaved channels, wrapping round at the end.
class Mixdown {
public:
    explicit Mixdown(const SoundClip& clip)
        : clip(clip),
          channels(std::ranges::any_of(clip.Tracks, &SoundTrack::Pan) ? 2 : 1),
          frames(static_cast<std::size_t>(std::ceil(clip.Duration() * SampleRate))),
          sum(frames * channels) {}

    void Add(const SoundTrack& track) {
        // A tune has few distinct notes, so each is worked out once; but a noisy one in a few takes, so that its
        // repeats neither sound mechanical nor add up in phase.
        const int takes = track.Instrument->Noise > 0 ? NoisyTakes : 1;
        std::map<std::tuple<int, int, int>, std::vector<float>> played;
        // In a seamless clip a short score starts over until the longest is filled: with 4 steps
        // against 16, a note at step 1 sounds at 1, 5, 9 and 13. Otherwise the limit is the
        // track's own length, and each note sounds once.
        const int steps = clip.Seamless ? LongestScore(clip) : track.Notes.Steps;
        int hits = 0;
        for (const Score::Note& note : track.Notes.Notes) {
            for (int start = note.Start; start < steps; start += track.Notes.Steps) {
                // The count runs across all notes of the track, and the take doubles as the seed
                // of the noise.
                const int take = hits++ % takes;
                std::vector<float>& sound = played[{note.Pitch, note.Steps, take}];
                if (sound.empty()) {
                    sound = track.Instrument->Play(note.Pitch, static_cast<float>(note.Steps) * clip.Step,
                                                   static_cast<std::uint64_t>(take));
                }
                AddWithEchoes(track, sound, start);
            }
        }
    }

    SoundSamples Finish() const {
        // The projection only picks the sample; what comes back still has its sign, hence the
        // outer abs.
        const float loudest = std::abs(std::ranges::max(sum, {}, [](float sample) { return std::abs(sample); }));
        // As the whole mix is scaled to Peak, track volumes matter only relative to each other. A
        // silent mix gets 0 rather than a division by zero.
        const float scale = loudest > 0 ? clip.Peak * INT16_MAX / loudest : 0;
        SoundSamples samples{static_cast<int>(channels), std::vector<std::int16_t>(sum.size())};
        std::ranges::transform(sum, samples.Data.begin(),
                               [scale](float sample) { return static_cast<std::int16_t>(sample * scale); });
        return samples;
    }

private:
    void AddWithEchoes(const SoundTrack& track, const std::vector<float>& sound, int step) {
        float volume = track.Volume;
        float pan = track.Pan;
        // The first pass is the note itself. An Echo of 0.5 gives 1, 0.5, 0.25 and 0.125 of the
        // volume; an Echo of 0 ends the loop after the note.
        for (int repeat = 0; repeat <= EchoRepeats && volume > 0; ++repeat) {
            AddAt(sound, step + repeat * clip.EchoSteps, volume, pan);
            volume *= track.Echo;
            // Repeats of a panned track alternate between the sides.
            pan = -pan;
        }
    }

    void AddAt(const std::vector<float>& sound, int step, float volume, float pan) {
        // The squares of the two gains add up to the same at any pan. In the centre both equal the
        // volume, so a mono mix can use the first alone.
        const float gains[] = {volume * std::sqrt(1 - pan), volume * std::sqrt(1 + pan)};
        // An echo in a seamless clip can start past the end, so the start wraps as well as the
        // samples that follow.
        std::size_t frame = static_cast<std::size_t>(double{clip.Step} * step * SampleRate) % frames;
        for (const float sample : sound) {
            for (std::size_t channel = 0; channel < channels; ++channel)
                sum[frame * channels + channel] += sample * gains[channel];
            if (++frame == frames) frame = 0;
        }
    }

    const SoundClip& clip;
    std::size_t channels;
    std::size_t frames;
    std::vector<float> sum;
};

}  // namespace

void SoundClip::Validate(const Json& json) const {
    if (Tracks.empty() || Step <= 0 || EchoSteps < 1 || EchoSteps > 64 || Peak <= 0 || Peak > 1) {
        json.Fail("a sound needs Tracks, a Step above 0, EchoSteps from 1 to 64, and a Peak above 0 and at most 1");
    }
    for (std::size_t index = 0; index < Tracks.size(); ++index) {
        const SoundTrack& track = Tracks[index];
        const Json& where = json.At("Tracks").Items()[index];
        if (!track.Instrument || track.Notes.Notes.empty()) where.Fail("a track needs an Instrument and Notes");
        if (std::abs(track.Pan) > 1 || track.Echo < 0 || track.Echo >= 1)
            where.Fail("Pan runs from -1 to 1, and Echo from 0 to below 1");
        // Scores of 12 and 8 steps are refused: the shorter would be cut off 4 steps into its
        // second round.
        if (Seamless && LongestScore(*this) % track.Notes.Steps != 0)
            where.Fail("its steps do not go evenly into the loop");
    }
    // Comes after the track checks because Duration reads each track's instrument.
    if (Duration() > LongestClip) json.Fail("a sound may last two minutes at most");
}

double SoundClip::Duration() const {
    if (Seamless) return double{Step} * LongestScore(*this);

    double end = 0;
    for (const SoundTrack& track : Tracks) {
        // With 16 steps, an echo and EchoSteps at 3, the track takes 16 + 3 * 3 = 25 steps, and
        // the last note's release comes on top.
        const int steps = track.Notes.Steps + (track.Echo > 0 ? EchoRepeats * EchoSteps : 0);
        end = std::max(end, double{Step} * steps + track.Instrument->Release);
    }
    return end;
}

SoundSamples SoundClip::Synthesise() const {
    Mixdown mixdown{*this};
    for (const SoundTrack& track : Tracks) mixdown.Add(track);
    return mixdown.Finish();
}

}  // namespace romp
