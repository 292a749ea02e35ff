#include "platform/sim/frame/entity_grid.h"

namespace romp {

void EntityGrid::File(int index, const FixedVector2& center, Fixed reach) {
    reach = Max(reach, 0);
    const FixedVector2 extent{reach + Slack, reach + Slack};
    if (!IsWithinLimit(center) || reach > Limit) {
        if (!everywhere.IsSet(index)) Unfile(index);
        everywhere.Set(index);
        return;
    }
    const FixedVector2 tight{reach, reach};
    if (filed.IsSet(index) && filedUnder[index].Covers(CellsBetween(center - tight, center + tight))) return;

    const CellRange range = CellsBetween(center - extent, center + extent);
    if (range.Count() > MostCellsFiled) {
        if (!everywhere.IsSet(index)) Unfile(index);
        everywhere.Set(index);
        return;
    }
    Unfile(index);
    ForEachCell(range, [&](int cell) { cells[cell].Set(index); });
    filed.Set(index);
    filedUnder[index] = range;
}

void EntityGrid::Unfile(int index) {
    everywhere.Clear(index);
    if (!filed.IsSet(index)) return;
    ForEachCell(filedUnder[index], [&](int cell) { cells[cell].Clear(index); });
    filed.Clear(index);
}

void EntityGrid::UnfileAll() {
    filed.ForEach([&](int index) { Unfile(index); });
    everywhere = {};
}

EntitySet EntityGrid::Find(const FixedVector2& low, const FixedVector2& high) const {
    EntitySet found = everywhere;
    const CellRange range = CellsBetween(low, high);
    if (!IsWithinLimit(low) || !IsWithinLimit(high) || high.X < low.X || high.Y < low.Y ||
        range.Count() > MostCellsSearched) {
        found.Words.fill(~uint64_t{0});
    } else {
        ForEachCell(range, [&](int cell) { found |= cells[cell]; });
    }
    return found;
}

}  // namespace romp
