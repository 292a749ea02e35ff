/*
 * Destroys a player's character after an unbroken run of ticks in which the input is flagged as
 * not present. A single tick without that flag starts the count again, so short dropouts do no
 * harm.
 */
#include "simulation/systems/match/disconnect_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/globals.h"
#include "simulation/model/platform_components.h"

namespace romp {
namespace {

constexpr int32_t TicksBeforeRemoval = 15;

}  // namespace

void DisconnectSystem::Update(SimFrame& frame) {
    frame.Global<GameGlobals>().DisconnectTime += frame.DeltaTime();

    for (auto [character, link, controller] : frame.Each<PlayerLink, PlayerPlatformController>()) {
        if (!IsFlagSet(frame.GetPlayerInputFlags(link.Player), InputFlags::PlayerNotPresent)) {
            controller.DisconnectedTicks = 0;
        } else if (controller.DisconnectedTicks < TicksBeforeRemoval - 1) {
            // Absent ticks 1 to 14 raise the count to 14, and the fifteenth destroys the
            // character.
            ++controller.DisconnectedTicks;
        } else {
            frame.Destroy(character);
        }
    }
}

}  // namespace romp
