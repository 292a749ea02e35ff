/*
 * Applies each skin command by reading the player's stored data, replacing BodyId and writing the
 * whole record back. EventOnChangeSkin follows only if the write reports success. A player without
 * stored data is passed over.
 */
#include "simulation/systems/match/player_skin_update_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/runtime_player.h"

namespace romp {
namespace {

void ChangeSkin(SimFrame& frame, PlayerSlot player, const std::optional<std::string>& skin) {
    std::optional<RuntimePlayer> data = frame.GetPlayerData<RuntimePlayer>(player);
    if (!data) return;
    // A command without a skin clears BodyId, since both are optional.
    data->BodyId = skin;
    if (frame.SetPlayerData(player, RuntimePlayer::ToByteArray(*data).value_or(Bytes{}))) {
        frame.Events().Raise(EventOnChangeSkin{.Player = player});
    }
}

}  // namespace

void PlayerSkinUpdateSystem::Update(SimFrame& frame) {
    ForEachCommand<CommandChangeSkin>(
        frame, [&](const CommandChangeSkin& command) { ChangeSkin(frame, command.Player, command.SkinId); });
}

}  // namespace romp
