/*
 * Looks up a character's skin as text and hands it to the model's applier. An empty text means no
 * skin, and is what selects the random look.
 */
#include "client/match/characters/player_character_generator.h"

#include "client/front_end/menu/ui_main.h"
#include "meta/customisation/skin_appliers.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_host.h"
#include "simulation/model/character_components.h"
#include "simulation/model/runtime_player.h"

namespace romp {
namespace {

/// Empty for none.
std::string SkinOf(EntityHandle character) {
    const SimFrame* frame = DefaultRunner().Verified();
    const PlayerLink* link = frame ? frame->TryGet<PlayerLink>(character) : nullptr;
    if (!link) return {};
    // Comes after the test of the link, so that a bot is not dressed in the saved skin when
    // offline.
    if (!UIMain::ConnectedClient()) return AvatarSkinApplier::GetJsonData();
    // Missing player data is replaced by a default RuntimePlayer, and a missing BodyId by an empty
    // text.
    return frame->GetPlayerData<RuntimePlayer>(link->Player).value_or(RuntimePlayer{}).BodyId.value_or("");
}

}  // namespace

void PlayerCharacterGenerator::ApplySkin(EntityHandle character, Team team, const SceneObject& model) {
    auto* applier = model.Find<AvatarSkinApplier>();
    if (!applier) return;
    const std::string skin = SkinOf(character);
    skin.empty() ? applier->GenerateRandomSkin(team) : applier->ApplySkinFromJson(skin, team);
}

}  // namespace romp
