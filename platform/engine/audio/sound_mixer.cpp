/*
 * Keeps the group volumes and drives all enabled sources once a frame, in the Sound phase.
 * Listeners and sources enter and leave its lists as they are enabled and disabled, and the lists
 * hold plain pointers that own nothing.
 */
#include "platform/engine/audio/sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/engine.h"

namespace romp {

void SoundListener::OnEnable() { Mixer().listeners.push_back(this); }

// If this was the last in the list, the one enabled before it hears again.
void SoundListener::OnDisable() { std::erase(Mixer().listeners, this); }

void SoundMixer::SetParameter(std::string_view name, float decibels) {
    for (const auto& [groupName, group] : EnumEntries<MixerGroup>) {
        if (name != std::string{groupName} + "Volume") continue;
        // The level of a negative volume, from a damaged setting, is not a number.
        gains[ToUnderlying(group)] = std::isnan(decibels) ? 0 : std::pow(10.0f, std::min(decibels, 0.0f) / 20);
        return;
    }
    throw std::invalid_argument("the mixer has no parameter " + std::string{name});
}

float SoundMixer::Gain(MixerGroup group) const {
    return gains[ToUnderlying(group)] * (group == MixerGroup::Master ? 1 : Gain(MixerGroup::Master));
}

void SoundMixer::Run(FramePhase phase) {
    if (phase != FramePhase::Sound) return;
    if (!listeners.empty()) {
        const Transform& ears = listeners.back()->GetTransform();
        device->PlaceListener(ears.Position(), ears.Rotation());
    }
    for (SoundSource* source : sources) source->UpdateVoice(Gain(source->Group));
    // Counted after the updates, which drop the voices that have ended.
    voiceCount = static_cast<int>(std::ranges::count_if(sources, &SoundSource::IsPlaying));
}

SoundMixer& Mixer() { return Engine::Current().Service<SoundMixer>(); }

}  // namespace romp
