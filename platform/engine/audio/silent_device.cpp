/*
 * Gives each voice its clip's duration as a countdown, which Update runs down frame by frame until
 * HasEnded reports true; placing the listener and pausing do nothing.
 */
#include "platform/engine/audio/sound_device.h"
#include "platform/engine/scene/frame_clock.h"

namespace romp {
namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(double duration) : remaining(duration) {}

    void Update(const VoiceSettings& settings) override {
        // Pitch 2 uses up a clip in half the time. A looping voice keeps what it has left, and
        // counts on from there if Loop is cleared.
        if (!settings.Loop) remaining -= FrameTime().Delta * settings.Pitch;
    }
    bool HasEnded() const override { return remaining <= 0; }

private:
    double remaining;
};

class SilentDevice final : public SoundDevice {
public:
    std::unique_ptr<Voice> Play(const Asset<SoundClip>& clip) override {
        return std::make_unique<SilentVoice>(clip->Duration());
    }
    void PlaceListener(Vector3, Quaternion) override {}
    void SetPaused(bool) override {}
};

}  // namespace

std::unique_ptr<SoundDevice> MakeSilentDevice() { return std::make_unique<SilentDevice>(); }

}  // namespace romp
