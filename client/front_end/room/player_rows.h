#pragma once

#include <span>

#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// One row of a list of players.
class UIRoomPlayer final : public Component {
public:
    Ref<Label> Name;

    ROMP_FIELDS(Name)
};

/// The rows of such a list, which are made when first needed and then reused.
class PlayerRows {
public:
    /// Shows one row for each line of markup, and hides the others. `row` is a UIRoomPlayer.
    void Show(std::span<const std::string> lines, const ObjectTemplate& row, SceneObject& grid);

private:
    std::vector<Ref<UIRoomPlayer>> rows;
};

/// Markup for a player's own text, in white.
std::string HighlightedName(std::string_view name);

}  // namespace romp
