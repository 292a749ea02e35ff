#pragma once

#include "meta/customisation/part_database.h"

namespace romp {

/// One slot of a look.
struct SavedPartData {
    PartType Type = PartType::Hair;  ///< Another version may write a number that no slot has.
    bool IsEnabled = false;
    std::string MeshName;

    ROMP_FIELDS(Type, IsEnabled, MeshName)
};

/// A character's look, as it is stored and sent to peers.
struct SavedCharacterData {
    std::vector<SavedPartData> Parts;

    ROMP_FIELDS(Parts)

    /// Throws `JsonError` for what is not such a record.
    static SavedCharacterData Read(const Json& json);
};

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
