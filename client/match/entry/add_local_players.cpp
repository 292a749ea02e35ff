/*
 * Builds one RuntimePlayer record when the game starts and sends it for each local player slot, so
 * that players who share a client also share its name and skin.
 */
#include "client/match/entry/add_local_players.h"

#include "client/front_end/connection/room_protocol.h"
#include "client/front_end/menu/ui_main.h"
#include "platform/engine/engine.h"
#include "platform/views/sim_host.h"
#include "simulation/model/runtime_player.h"

namespace romp {

void AddLocalPlayers::SendLocalPlayers() const {
    RuntimePlayer record{.CharacterPrototype = AssetRef<EntityTemplate>::FromName(Prototype)};
    if (const MatchmakingClient* client = UIMain::ConnectedClient()) {
        record.PlayerName = client->LocalPlayer().NickName;
        record.BodyId = client->LocalPlayer().CustomProperties.Get<std::string>(PlayerProperty::SavedCharacter);
    }
    // Fitted after the name and body are filled in, and once for all slots, so every send passes
    // on the same fitted record.
    record = RuntimePlayer::FitToSend(std::move(record));
    for (const PlayerSlot player : DefaultRunner().LocalPlayers()) DefaultRunner().SendPlayerData(player, record);
}

void AddLocalPlayers::OnEnable() { ListenWhileEnabled(DefaultRunner().OnGameStarted, &AddLocalPlayers::OnGameStarted); }

void AddLocalPlayers::OnGameStarted() const {
    AppDisplay().TargetFrameRate = 60;
    SendLocalPlayers();
}

}  // namespace romp
