#pragma once

#include <memory>

#include "platform/engine/audio/sound_clip.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// Where a sound is, and how it carries: at full volume within `Near`, fading evenly to nothing at `Far`.
struct SoundPlace {
    Vector3 Position{0};
    float Near = 0;
    float Far = 0;
};

/// How one voice plays its clip.
struct VoiceSettings {
    float Gain = 1;   ///< A factor of the clip's amplitude.
    float Pitch = 1;  ///< A factor of its speed and frequencies.
    bool Loop = false;
    std::optional<SoundPlace> Place;  ///< None for a sound that is heard the same everywhere.
};

/// One playing of a clip. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    /// Called at the end of every frame; nothing is heard before the first call.
    virtual void Update(const VoiceSettings& settings) = 0;
    virtual bool HasEnded() const = 0;
};

/// Where sound goes. It must outlive its voices.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual std::unique_ptr<Voice> Play(const Asset<SoundClip>& clip) = 0;
    virtual void PlaceListener(Vector3 position, Quaternion rotation) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Makes no sound, but takes as long over each clip, in frame time, as playing it would.
std::unique_ptr<SoundDevice> MakeSilentDevice();

}  // namespace romp
