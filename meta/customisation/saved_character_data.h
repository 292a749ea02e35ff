#pragma once

#include <string>
#include <vector>

#include "meta/customisation/part_type.h"
#include "platform/base/fields.h"
#include "platform/base/json.h"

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

}  // namespace romp
