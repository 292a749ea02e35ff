#include "platform/sim/physics/static_grid.h"

#include <numeric>

namespace romp {
namespace {

constexpr size_t MaxCells = 1 << 19;
constexpr size_t MaxRepeatedEntries = 1 << 19;

}  // namespace

StaticGrid::StaticGrid(std::vector<SimBounds> list) : boxes(std::move(list)) {
    if (boxes.empty()) return;
    extent = boxes.front();
    for (const SimBounds& box : boxes) extent = extent.Joined(box);
    extent = {ClampToWorld(extent.Low), ClampToWorld(extent.High)};
    while (!IsAffordable()) ++cellBits;
    width = CellOf(extent.High)[0] + 1;
    depth = CellOf(extent.High)[2] + 1;

    // Count to the end of each cell's run, then fill backwards, which leaves each count at its run's start.
    cellStarts.resize(CountCells(extent) + 1);
    for (const SimBounds& box : boxes) ForEachCell(box, [&](size_t cell, uint32_t) { ++cellStarts[cell]; });
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    entries.resize(cellStarts.back());
    cellHeights.resize(cellStarts.size() - 1);
    for (auto box = static_cast<uint32_t>(boxes.size()); box-- > 0;) {
        ForEachCell(boxes[box], [&](size_t cell, uint32_t first) {
            entries[--cellStarts[cell]] = {box, first};
            cellHeights[cell].Low = Min(cellHeights[cell].Low, boxes[box].Low.Y);
            cellHeights[cell].High = Max(cellHeights[cell].High, boxes[box].High.Y);
        });
    }
}

size_t StaticGrid::CountCells(const SimBounds& region) const {
    const auto [lowX, lowY, lowZ] = CellOf(region.Low);
    const auto [highX, highY, highZ] = CellOf(region.High);
    return (highX - lowX + 1) * (highY - lowY + 1) * (highZ - lowZ + 1);
}

bool StaticGrid::IsAffordable() const {
    size_t repeated = 0;
    for (const SimBounds& box : boxes) repeated += CountCells(box) - 1;
    return CountCells(extent) <= MaxCells && repeated <= MaxRepeatedEntries;
}

}  // namespace romp
