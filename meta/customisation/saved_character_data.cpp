/*
 * Reads a look with any integer taken as a slot type, so that one unknown number does not cost the
 * player the whole look.
 */
#include "meta/customisation/saved_character_data.h"

#include "platform/base/json_read.h"

namespace romp {
namespace {

struct AnySlotNumber : RecordJson {
    static void Read(const Json& json, PartType& type) { type = static_cast<PartType>(ReadJsonAs<int>(json)); }
};

}  // namespace

SavedCharacterData SavedCharacterData::Read(const Json& json) {
    return ReadJsonAs<SavedCharacterData>(json, AnySlotNumber{});
}

}  // namespace romp
