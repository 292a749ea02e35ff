/*
 * Turns a saved, received or random look into slot choices and draws them on a model. UpdateSkin
 * loads the player's own text and hands it to ApplySkinFromJson, which parses it, updates the
 * shared slots and ends in DrawMesh. The slots must have been loaded by some applier's OnCreate
 * first, or these calls log an error and stop. MenuSkinApplier works on a separate outfit of its
 * own.
 */
#include "meta/customisation/skin_appliers.h"

#include "meta/customisation/character_skin_saver.h"
#include "platform/base/log.h"
#include "platform/engine/scene/random_source.h"

namespace romp {
namespace {

std::optional<SavedCharacterData> ReadLook(std::string_view text) {
    if (text.empty()) {
        Log::Warning("Empty JSON data provided.");
        return std::nullopt;
    }
    try {
        const Json json = Json::Parse(text, "look");
        // Reading stays inside the try, so a JsonError from a malformed entry is also logged
        // instead of reaching the caller.
        if (!json.IsNull() && json.Find("Parts")) return SavedCharacterData::Read(json);
        Log::Warning("Invalid JSON data provided.");
    } catch (const JsonError&) {
        Log::Warning("JSON data is invalid");
    }
    return std::nullopt;
}

}  // namespace

std::string AvatarSkinApplier::GetJsonData() { return CharacterSkinSaver::LoadJson(); }

void AvatarSkinApplier::UpdateSkin() {
    const std::string text = GetJsonData();
    if (text.empty()) return Log::Warning("No saved character found.");
    ApplySkinFromJson(text, Team::None);
}

void AvatarSkinApplier::ApplySkinFromJson(std::string_view jsonData, Team team) {
    if (!IsInitialized()) return;
    const auto look = ReadLook(jsonData);
    if (!look) return;
    for (const SavedPartData& entry : look->Parts) {
        Part* slot = parts()->Find(entry.Type);
        // A slot that this outfit lacks is skipped, and the rest of the look still applies.
        if (!slot) continue;
        slot->IsEnabled = entry.IsEnabled;
        slot->SelectedVariant = slot->FindVariant(entry.MeshName);
    }
    DrawMesh(team);
}

void AvatarSkinApplier::GenerateRandomSkin(Team team) {
    if (!IsInitialized()) return;
    for (Part& slot : parts()->Parts) {
        slot.IsEnabled = RandomNumbers().Fraction() >= 0.5f || slot.Type == PartType::Body;
        // A slot that is switched off keeps its SelectedVariant; only IsEnabled changes.
        if (slot.IsEnabled) slot.SelectVariant(RandomNumbers().Integer(0, static_cast<int>(slot.Variants.size())));
    }
    DrawMesh(team);
}

void AvatarSkinApplier::DrawMesh(Team team) {
    if (!IsInitialized()) return;
    parts()->DrawMesh(Object(), team == Team::BlueTeam  ? blueTeamMaterial
                                : team == Team::RedTeam ? redTeamMaterial
                                                        : material);
}

void AvatarSkinApplier::OnCreate() {
    // The first applier with a database loads the slots for all; the partsOrder of later ones then
    // has no effect.
    if (partDatabase && !parts()) parts() = LoadParts(*partDatabase, partsOrder);
}

void AvatarSkinApplier::Start() {
    if (applyOnStart) UpdateSkin();
}

bool AvatarSkinApplier::IsInitialized() const {
    if (partDatabase && parts()) return true;
    Log::Error("Part database or parts are not initialized");
    return false;
}

void MainMenuSkinProvider::TryManualUpdateView() {
    if (Instance() && Instance()->avatarSkinApplier) Instance()->avatarSkinApplier->UpdateSkin();
}

void MainMenuSkinProvider::OnCreate() {
    // The first provider holds the place, and later ones do not replace it while it is set.
    if (!Instance()) Instance() = this;
}

void MenuSkinApplier::OnCreate() {
    if (!partDatabase) return Destroy();
    Parts = LoadParts(*partDatabase, partsOrder);
    // Needs the slots that LoadParts has just built.
    Parts.LoadModelData();
}

}  // namespace romp
