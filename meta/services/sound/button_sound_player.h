#pragma once

#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// The click of the Button on its object. A button that has none is given one with these defaults.
class ButtonSoundPlayer final : public Component {
public:
    void PlaySound() const;

    ROMP_FIELDS(activeClickSound, inactiveClickSound)

private:
    SoundType activeClickSound = SoundType::ClickButton;
    SoundType inactiveClickSound = SoundType::BlockButton;
};

}  // namespace romp
