#pragma once

#include <array>
#include <vector>

#include "platform/sim/physics/sim_bounds.h"

namespace romp {

/// Finds which of a fixed list of boxes overlap a region, at a cost that depends on the region and not on the list.
class StaticGrid {
public:
    explicit StaticGrid(std::vector<SimBounds> boxes = {});

    /// Calls `visit(index)` once for each box that overlaps `region`, in an order that is the same on every peer.
    template <class Visit>
    void ForEachIn(const SimBounds& region, Visit visit) const {
        if (boxes.empty() || !region.Overlaps(extent)) return;
        ForEachCell(region, [&](size_t cell, uint32_t regionFirst) {
            const Heights& heights = cellHeights[cell];
            if (region.High.Y < heights.Low || heights.High < region.Low.Y) return;
            for (uint32_t at = cellStarts[cell]; at < cellStarts[cell + 1]; ++at) {
                // Of all the cells that a box and the region share, only the lowest reports the box.
                const Entry entry = entries[at];
                if ((entry.First | regionFirst) == FirstOnAllAxes && boxes[entry.Box].Overlaps(region))
                    visit(entry.Box);
            }
        });
    }

private:
    static constexpr uint32_t FirstOnAllAxes = 0b111;

    /// The lowest and the highest that a cell's boxes reach; Low is above High in an empty cell.
    struct Heights {
        Fixed Low = Fixed::MaxValue();
        Fixed High = Fixed::MinValue();
    };

    struct Entry {
        uint32_t Box : 29;
        uint32_t First : 3;  ///< A bit for each axis along which this cell is the box's first.
    };

    std::array<size_t, 3> CellOf(const FixedVector3& point) const {
        const FixedVector3 local = Min(Max(point, extent.Low), extent.High) - extent.Low;
        return {static_cast<size_t>(local.X.Raw >> cellBits), static_cast<size_t>(local.Y.Raw >> cellBits),
                static_cast<size_t>(local.Z.Raw >> cellBits)};
    }

    /// Calls `visit(cell, first)`, `first` being as in `Entry`.
    template <class Visit>
    void ForEachCell(const SimBounds& region, Visit visit) const {
        const auto [lowX, lowY, lowZ] = CellOf(region.Low);
        const auto [highX, highY, highZ] = CellOf(region.High);
        for (size_t y = lowY; y <= highY; ++y) {
            for (size_t z = lowZ; z <= highZ; ++z) {
                for (size_t x = lowX; x <= highX; ++x) {
                    visit((y * depth + z) * width + x,
                          (x == lowX ? 1u : 0u) | (y == lowY ? 2u : 0u) | (z == lowZ ? 4u : 0u));
                }
            }
        }
    }

    size_t CountCells(const SimBounds& region) const;
    bool IsAffordable() const;

    std::vector<SimBounds> boxes;
    SimBounds extent;
    int cellBits = Fixed::FractionBits + 1;  ///< A cell's side is 2 to this power, in raw steps.
    size_t width = 0;
    size_t depth = 0;
    std::vector<uint32_t> cellStarts;  ///< Where each cell's run of `entries` begins, and where the last one ends.
    std::vector<Entry> entries;
    /// For each cell. A query over a floor or under a ceiling usually misses all of a cell's boxes in height, and this
    /// tells it so at once.
    std::vector<Heights> cellHeights;
};

}  // namespace romp
