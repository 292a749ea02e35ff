#pragma once

#include "platform/sim/bots/bot_blackboard.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/platform_components.h"

namespace romp {

/// The parts of one bot that nearly every node needs. It lives for one tick of the bot's state machine.
struct AIContext {
    CharacterMover& Mover;
    PlayerPlatformController& PlatformController;
    SimTransform& Transform;
    BotBlackboard& Blackboard;
};

}  // namespace romp
