#include "platform/engine/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>

#include "platform/base/log.h"
#include "platform/engine/host/muted_standard_error.h"

namespace romp {
namespace {

/// OpenAL pans a mono source in front of the listener at about -4.6 dB to each ear, where a stereo clip plays at
/// full scale; this lifts it back, so that every clip is heard at the peak it was made to.
constexpr float MonoLift = 1.7f;

/// OpenAL's world is right-handed.
Vector3 Mirrored(Vector3 vector) { return {vector.x, vector.y, -vector.z}; }

/// A clip's samples. They are made on another thread, so that no frame waits for a tune.
class ClipBuffer {
public:
    explicit ClipBuffer(const Asset<SoundClip>& clip)
        : clip(clip), samples(std::async(std::launch::async, &SoundClip::Synthesise, clip.Get())) {
        alGenBuffers(1, &buffer);
    }
    ClipBuffer(const ClipBuffer&) = delete;
    ~ClipBuffer() { alDeleteBuffers(1, &buffer); }

    /// 0 until the samples are ready.
    ALuint Poll() {
        if (!samples.valid()) return buffer;
        if (samples.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return 0;

        const SoundSamples made = samples.get();
        channels = made.Channels;
        alBufferData(buffer, made.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, made.Data.data(),
                     static_cast<ALsizei>(made.Data.size() * sizeof(made.Data[0])), SampleRate);
        return buffer;
    }

    /// Known once Poll has returned the buffer.
    int Channels() const { return channels; }

private:
    Asset<SoundClip> clip;
    int channels = 1;
    std::future<SoundSamples> samples;
    ALuint buffer = 0;
};

class OpenAlVoice final : public Voice {
public:
    explicit OpenAlVoice(ClipBuffer& clip) : clip(clip) {
        alGenSources(1, &source);
        if (source) alSourcef(source, AL_MAX_GAIN, MonoLift);
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override {
        if (source) alDeleteSources(1, &source);
    }

    void Update(const VoiceSettings& settings) override {
        if (!source) return;
        // The buffer first: how loud a clip is set depends on its channels.
        const ALuint buffer = State() == AL_INITIAL ? clip.Poll() : 0;
        alSourcef(source, AL_GAIN, settings.Gain * (clip.Channels() == 1 ? MonoLift : 1));
        alSourcef(source, AL_PITCH, settings.Pitch);
        alSourcei(source, AL_LOOPING, settings.Loop);

        const SoundPlace place = settings.Place.value_or(SoundPlace{.Near = 1, .Far = 2});
        const Vector3 position = Mirrored(place.Position);
        alSourcei(source, AL_SOURCE_RELATIVE, !settings.Place);
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, place.Near);
        alSourcef(source, AL_MAX_DISTANCE, place.Far);

        if (buffer) {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcePlay(source);
        }
    }

    bool HasEnded() const override { return !source || State() == AL_STOPPED; }

private:
    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    ClipBuffer& clip;
    ALuint source = 0;  ///< Stays 0 when OpenAL has no more.
};

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

class OpenAlDevice final : public SoundDevice {
public:
    OpenAlDevice(DeviceHandle device, ALCcontext* context) : device(std::move(device)), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    }

    ~OpenAlDevice() override {
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    std::unique_ptr<Voice> Play(const Asset<SoundClip>& clip) override {
        return std::make_unique<OpenAlVoice>(buffers.try_emplace(clip.Get(), clip).first->second);
    }

    void PlaceListener(Vector3 position, Quaternion rotation) override {
        position = Mirrored(position);
        const Vector3 forward = Mirrored(rotation * WorldForward);
        const Vector3 up = Mirrored(rotation * WorldUp);
        const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
        alListener3f(AL_POSITION, position.x, position.y, position.z);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    void SetPaused(bool paused) override { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get()); }

private:
    DeviceHandle device;
    ALCcontext* context;
    std::map<const SoundClip*, ClipBuffer> buffers;
};

ALCdevice* OpenDefaultOutput() {
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<SoundDevice> OpenSystemSoundDevice() { return MakeOpenAlDevice(OpenDefaultOutput(), nullptr); }

std::unique_ptr<SoundDevice> MakeOpenAlDevice(ALCdevice* device, const int* contextAttributes) {
    DeviceHandle owned{device, alcCloseDevice};
    if (ALCcontext* context = device ? alcCreateContext(device, contextAttributes) : nullptr) {
        return std::make_unique<OpenAlDevice>(std::move(owned), context);
    }
    Log::Warning("No sound device could be opened; playing in silence.");
    return MakeSilentDevice();
}

}  // namespace romp
