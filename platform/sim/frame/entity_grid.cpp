#include "platform/sim/frame/entity_grid.h"

#include <algorithm>

namespace romp {

void EntityGrid::Refile(int index, const FixedVector2& center, Fixed reach) {
    Unfile(index);
    usedWords = std::max(usedWords, index / 64 + 1);
    const FixedVector2 extent{reach + Slack, reach + Slack};
    const CellRange range = CellsBetween(center - extent, center + extent);
    if (!IsWithinLimit(center) || reach > Limit || range.Count() > MostCellsFiled) {
        everywhere.Set(index);
        return;
    }
    ForEachCell(range, [&](int cell) { cellWords[index / 64][cell] |= uint64_t{1} << index % 64; });
    filed.Set(index);
    filedUnder[index] = range;
}

void EntityGrid::Unfile(int index) {
    everywhere.Clear(index);
    if (!filed.IsSet(index)) return;
    ForEachCell(filedUnder[index], [&](int cell) { cellWords[index / 64][cell] &= ~(uint64_t{1} << index % 64); });
    filed.Clear(index);
}

void EntityGrid::UnfileAll() {
    filed.ForEach([&](int index) { Unfile(index); });
    everywhere = {};
    usedWords = 0;
}

EntitySet EntityGrid::Find(const FixedVector2& low, const FixedVector2& high) const {
    EntitySet found = everywhere;
    const CellRange range = CellsBetween(low, high);
    if (!IsWithinLimit(low) || !IsWithinLimit(high) || high.X < low.X || high.Y < low.Y ||
        range.Count() > MostCellsSearched) {
        found.Words.fill(~uint64_t{0});
        return found;
    }
    for (int word = 0; word < usedWords; ++word) {
        ForEachCell(range, [&](int cell) { found.Words[word] |= cellWords[word][cell]; });
    }
    return found;
}

}  // namespace romp
