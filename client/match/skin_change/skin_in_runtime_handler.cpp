/*
 * Loads the stored look once and sends the same JSON two ways: to the room client as a player
 * property, and to the simulation as a command. The look must be saved before SetSkin runs, or the
 * old one goes out.
 */
#include "client/match/skin_change/skin_in_runtime_handler.h"

#include "client/front_end/connection/room_protocol.h"
#include "client/front_end/menu/ui_main.h"
#include "client/match/entry/local_player.h"
#include "meta/customisation/character_skin_saver.h"
#include "platform/views/sim_host.h"
#include "simulation/model/commands.h"

namespace romp {

void SkinInRuntimeHandler::SetSkin() {
    const std::string json = CharacterSkinSaver::LoadJson();
    UpdateCustomProperties(json);
    SendCommand(json);
}

void SkinInRuntimeHandler::UpdateCustomProperties(const std::string& json) {
    if (const auto& client = UIMain::Client())
        client->SetLocalPlayerProperties({{PlayerProperty::LastSavedCharacter, json}});
}

void SkinInRuntimeHandler::SendCommand(const std::string& json) {
    // Without a local player there is nobody to redraw, so no command goes out.
    if (const PlayerSlot player = GetLocalPlayer()) DefaultRunner().SendCommand(CommandChangeSkin{player, json});
}

}  // namespace romp
