/*
 * Reads Insets from JSON, telling the two-element form by its length and leaving every other shape
 * to the Vector4 reader.
 */
#include "platform/engine/ui/layout/insets.h"

#include "platform/base/json_read.h"

namespace romp {

void FromJson(const Json& json, Insets& insets) {
    if (json.IsArray() && json.Items().size() == 2) {
        const auto both = ReadJsonAs<Vector2>(json);
        insets = {both.x, both.y, both.x, both.y};
    } else {
        const auto sides = ReadJsonAs<Vector4>(json);
        insets = {sides[0], sides[1], sides[2], sides[3]};
    }
}

}  // namespace romp
