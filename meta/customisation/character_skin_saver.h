#pragma once

#include "meta/customisation/part_database.h"
#include "meta/customisation/saved_character_data.h"

namespace romp {

/// The look that the player wears, in the preferences.
class CharacterSkinSaver {
public:
    static constexpr std::string_view SaveKey = "SavedCharacter";

    /// The yellow body and nothing else.
    static std::string DefaultSave();

    static bool HasSave();
    /// The stored text, unchecked, or the default.
    static std::string LoadJson();
    /// A stored text that cannot be read is logged and removed, which leaves the default.
    static SavedCharacterData Load();
    static void Save(const SavedCharacterData& save);
};

}  // namespace romp
