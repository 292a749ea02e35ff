#pragma once

#include <AL/alext.h>

#include <memory>

#include "platform/engine/audio/instrument.h"
#include "platform/engine/audio/openal_device.h"

namespace romp {

/// Plays into `loopback`, a device from `alcLoopbackOpenDeviceSOFT`, as stereo floats at the game's sample rate, so
/// that a test can render what would be heard.
inline std::unique_ptr<SoundDevice> MakeLoopbackDevice(ALCdevice* loopback) {
    const int format[] = {ALC_FREQUENCY,  SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT, 0};
    return MakeOpenAlDevice(loopback, format);
}

}  // namespace romp
