#include "platform/sim/frame/entity_grid.h"

#include <algorithm>

namespace romp {

void EntityGrid::Refile(int index, const FixedVector2& center, Fixed reach) {
    Unfile(index);
    usedWords = std::max(usedWords, index / 64 + 1);
    // Filed with twice the room that it keeps to spare, so that it moves at least `Slack` before it is refiled.
    const Fixed margin = Max(reach, 0) + 2 * Slack;
    const CellRange range = CellsBetween(center - FixedVector2{margin, margin}, center + FixedVector2{margin, margin});
    if (!IsWithinLimit(center) || reach > Limit || range.Count() > MostCellsFiled) {
        everywhere.Set(index);
        return;
    }
    ForEachCell(range, [&](int cell) { cellWords[index / 64][cell] |= uint64_t{1} << index % 64; });
    filed.Set(index);
    // The centres whose reach and room to spare keep to the same cells, found from the cells' edges.
    const Fixed inside = Max(reach, 0) + Slack;
    const auto edge = [](int32_t cell) { return Fixed::FromRaw(int64_t{cell} << CellBits); };
    filings[index] = {
        range,
        reach,
        {edge(range.LowX) + inside, edge(range.LowZ) + inside},
        {edge(range.HighX + 1) - Fixed::FromRaw(1) - inside, edge(range.HighZ + 1) - Fixed::FromRaw(1) - inside}};
}

void EntityGrid::Unfile(int index) {
    everywhere.Clear(index);
    if (!filed.IsSet(index)) return;
    ForEachCell(filings[index].Cells, [&](int cell) { cellWords[index / 64][cell] &= ~(uint64_t{1} << index % 64); });
    filed.Clear(index);
}

void EntityGrid::UnfileAll() {
    filed.ForEach([&](int index) { Unfile(index); });
    everywhere = {};
    usedWords = 0;
}

}  // namespace romp
