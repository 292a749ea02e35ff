#pragma once

#include "platform/base/enums.h"

namespace romp {

enum class SoundType {
    None,
    Jump,
    Landing,
    Fall,
    Checkpointing,
    Victory,
    ClickButton,
    BlockButton,
    Notification,
    OpenWindow,
    CloseWindow,
    StartGame,
    MenuMusic,
    GameMusic,
    Pop,
    Footstep
};
ROMP_ENUM(SoundType, None, Jump, Landing, Fall, Checkpointing, Victory, ClickButton, BlockButton, Notification,
          OpenWindow, CloseWindow, StartGame, MenuMusic, GameMusic, Pop, Footstep)

/// Plays the sounds that come from no place in the world. Does nothing until it is initialised.
class AudioSystem {
public:
    /// The start-up hook that creates the AudioManager.
    static void Initialize();

    static void Play(SoundType type);
    /// Stops one of the sounds of that type.
    static void Stop(SoundType type);
};

}  // namespace romp
