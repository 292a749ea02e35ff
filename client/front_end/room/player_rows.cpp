/*
 * Keeps a pool of rows that grows to the longest list shown so far.
 */
#include "client/front_end/room/player_rows.h"

#include "platform/engine/text/rich_text.h"

namespace romp {

void PlayerRows::Show(std::span<const std::string> lines, const ObjectTemplate& row, SceneObject& grid) {
    while (rows.size() < lines.size()) rows.push_back(row.Instantiate(&grid).Find<UIRoomPlayer>());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // With 5 rows and 3 lines, rows 0 to 2 are shown and rows 3 and 4 are hidden with their
        // old text.
        rows[index]->Object().SetActive(index < lines.size());
        if (index < lines.size()) rows[index]->Name->SetText(lines[index]);
    }
}

// Only the name goes through PlainText, since the colour tags have to remain markup.
std::string HighlightedName(std::string_view name) { return "<color=white>" + PlainText(name) + "</color>"; }

}  // namespace romp
