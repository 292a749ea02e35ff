#pragma once

#include <AL/alc.h>

#include <memory>

#include "platform/engine/audio/sound_device.h"

namespace romp {

/// The system's default output, or a silent device (with a warning) when there is none. One to a process.
std::unique_ptr<SoundDevice> OpenSystemSoundDevice();

/// Plays on an open OpenAL device, which it takes over. `contextAttributes` may be null.
std::unique_ptr<SoundDevice> MakeOpenAlDevice(ALCdevice* device, const int* contextAttributes);

}  // namespace romp
