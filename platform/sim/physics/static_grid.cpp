/*
 * Builds a uniform grid over the joint extent of the boxes, with each cell's boxes as one run in a
 * shared array. The cell side doubles until the grid fits both limits, and only then are the cells
 * laid out. One pass over the boxes sizes the runs and a second fills them.
 */
#include "platform/sim/physics/static_grid.h"

namespace romp {
namespace {

constexpr size_t MaxCells = 1 << 19;
constexpr size_t MaxRepeatedEntries = 1 << 19;

}  // namespace

StaticGrid::StaticGrid(const std::vector<SimBounds>& boxes) {
    if (boxes.empty()) return;
    extent = boxes.front();
    for (const SimBounds& box : boxes) extent = extent.Joined(box);
    extent = {ClampToWorld(extent.Low), ClampToWorld(extent.High)};
    while (!IsAffordable(boxes)) ++cellBits;
    width = CellOf(extent.High)[0] + 1;
    depth = CellOf(extent.High)[2] + 1;
    cellsPerLayer = width * depth;

    // Count to the end of each cell's run, then fill backwards, which leaves each run's start where it belongs.
    cells.resize(CountCells(extent));
    for (const SimBounds& box : boxes) ForEachCell(cells.data(), box, [](Cell& cell, uint32_t) { ++cell.End; });
    uint32_t end = 0;
    for (Cell& cell : cells) {
        end += cell.End;
        // Counts of 2, 0 and 3 give ends 2, 2 and 5, and once filled, starts 0, 2 and 2.
        cell.Start = cell.End = end;
    }
    entries.resize(end);
    // Taking the last box first leaves each run in ascending index, the order that queries keep.
    for (auto index = static_cast<uint32_t>(boxes.size()); index-- > 0;) {
        const SimBounds& box = boxes[index];
        ForEachCell(cells.data(), box, [&](Cell& cell, uint32_t first) {
            entries[--cell.Start] = {box, index, first};
            cell.Low = Min(cell.Low, box.Low.Y);
            cell.High = Max(cell.High, box.High.Y);
        });
    }
}

size_t StaticGrid::CountCells(const SimBounds& region) const {
    const auto [lowX, lowY, lowZ] = CellOf(region.Low);
    const auto [highX, highY, highZ] = CellOf(region.High);
    return (highX - lowX + 1) * (highY - lowY + 1) * (highZ - lowZ + 1);
}

bool StaticGrid::IsAffordable(const std::vector<SimBounds>& boxes) const {
    size_t repeated = 0;
    // A box in one cell adds nothing; one spanning 2 by 1 by 3 cells adds 5.
    for (const SimBounds& box : boxes) repeated += CountCells(box) - 1;
    return CountCells(extent) <= MaxCells && repeated <= MaxRepeatedEntries;
}

}  // namespace romp
