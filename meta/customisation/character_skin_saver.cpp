/*
 * Keeps the worn look as one JSON text in the preferences. Load takes its text from LoadJson,
 * which supplies the default when the key is absent, so a first launch and a stored look go
 * through the same parsing.
 */
#include "meta/customisation/character_skin_saver.h"

#include "platform/engine/storage/json_record.h"

namespace romp {
namespace {

SavedCharacterData Parse(std::string_view text) {
    return SavedCharacterData::Read(Json::Parse(text, std::string{CharacterSkinSaver::SaveKey}));
}

}  // namespace

std::string CharacterSkinSaver::DefaultSave() {
    SavedCharacterData look;
    // Only the body entry is enabled and names a mesh; the other eleven slots are listed disabled.
    for (const PartType type : DefaultPartsOrder())
        look.Parts.push_back(type == PartType::Body ? SavedPartData{type, true, "Body_Yellow_001"}
                                                    : SavedPartData{type});
    return RecordToText(look);
}

bool CharacterSkinSaver::HasSave() { return Preferences().Has(SaveKey); }

std::string CharacterSkinSaver::LoadJson() { return Preferences().GetString(SaveKey, DefaultSave()); }

SavedCharacterData CharacterSkinSaver::Load() {
    const std::string text = LoadJson();
    try {
        SavedCharacterData look = Parse(text);
        Log::Info("Character loaded: {}", text);
        return look;
    } catch (const JsonError& error) {
        Log::Error("Invalid json: {} \n \n {}", text, error.what());
        // With the key gone HasSave turns false, and the next Load does not fail on the same text
        // again.
        Preferences().Delete(SaveKey);
        return Parse(DefaultSave());
    }
}

void CharacterSkinSaver::Save(const SavedCharacterData& save) {
    StoreRecord(SaveKey, save);
    Preferences().Save();
}

}  // namespace romp
