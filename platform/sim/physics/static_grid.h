#pragma once

#include <array>
#include <vector>

#include "platform/sim/physics/sim_bounds.h"

namespace romp {

/// Finds which of a fixed list of boxes overlap a region, at a cost that depends on the region and not on the list.
class StaticGrid {
public:
    explicit StaticGrid(const std::vector<SimBounds>& boxes = {});

    /// Calls `visit(index)` once for each box that overlaps `region`, in an order that is the same on every peer: by
    /// the first cell that the box and the region share, cells by y, z and x, and then by index. Which of two equally
    /// near hits a query keeps depends on it.
    template <class Visit>
    void ForEachIn(const SimBounds& region, Visit visit) const {
        if (cells.empty() || !region.Overlaps(extent)) return;
        ForEachCell(cells.data(), region, [&](const Cell& cell, uint32_t regionFirst) {
            if (region.High.Y < cell.Low || cell.High < region.Low.Y) return;
            const Entry* const end = entries.data() + cell.End;
            for (const Entry* entry = entries.data() + cell.Start; entry != end; ++entry) {
                // Of all the cells that a box and the region share, only the lowest reports the box.
                if ((entry->First | regionFirst) == FirstOnAllAxes && entry->Box.Overlaps(region)) visit(entry->Index);
            }
        });
    }

private:
    static constexpr uint32_t FirstOnX = 1;
    static constexpr uint32_t FirstOnY = 2;
    static constexpr uint32_t FirstOnZ = 4;
    static constexpr uint32_t FirstOnAllAxes = FirstOnX | FirstOnY | FirstOnZ;

    /// A cell's run of `entries`, and the lowest and the highest that its boxes reach. A query over a floor or under a
    /// ceiling usually misses all of a cell's boxes in height, and the heights tell it so at once. Low is above High in
    /// an empty cell.
    struct Cell {
        Fixed Low = Fixed::MaxValue();
        Fixed High = Fixed::MinValue();
        uint32_t Start = 0;
        uint32_t End = 0;
    };

    /// A box as one cell sees it. Each cell keeps a copy of its boxes, so that testing one is a single look.
    struct Entry {
        SimBounds Box;
        uint32_t Index;
        uint32_t First;  ///< A bit for each axis along which this cell is the box's first.
    };

    std::array<size_t, 3> CellOf(const FixedVector3& point) const {
        const FixedVector3 local = Min(Max(point, extent.Low), extent.High) - extent.Low;
        return {static_cast<size_t>(local.X.Raw >> cellBits), static_cast<size_t>(local.Y.Raw >> cellBits),
                static_cast<size_t>(local.Z.Raw >> cellBits)};
    }

    /// Calls `visit(cell, first)` for each of the cells from `cells` on that `region` touches, by y, z and x, `first`
    /// being as in `Entry`. The walk steps by offsets from the region's first cell, which keeps it to a few registers:
    /// that matters to a query whose `visit` does much more.
    template <class CellPointer, class Visit>
    void ForEachCell(CellPointer cells, const SimBounds& region, Visit visit) const {
        const auto [lowX, lowY, lowZ] = CellOf(region.Low);
        const auto [highX, highY, highZ] = CellOf(region.High);
        // An inside-out region, as a hostile value may wrap to, has no cells.
        if (highX < lowX || highY < lowY || highZ < lowZ) return;
        const size_t first = (lowY * depth + lowZ) * width + lowX;
        const size_t topLayer = first + (highY - lowY) * cellsPerLayer;
        const size_t rowLength = highX - lowX;             // From a row's first cell to its last.
        const size_t layerDepth = (highZ - lowZ) * width;  // From a layer's first row to its last.
        // One loop, stepping to the next cell along x, else to the next row, else to the next layer, so that `visit` is
        // inlined once: a ray straight up or down, as most are, takes just the last step from cell to cell.
        size_t layer = first, row = first, at = first;
        for (;;) {
            visit(cells[at],
                  (layer == first ? FirstOnY : 0) | (row == layer ? FirstOnZ : 0) | (at == row ? FirstOnX : 0));
            if (at != row + rowLength) {
                ++at;
            } else if (row != layer + layerDepth) {
                at = row += width;
            } else if (layer != topLayer) {
                at = row = layer += cellsPerLayer;
            } else {
                return;
            }
        }
    }

    size_t CountCells(const SimBounds& region) const;
    bool IsAffordable(const std::vector<SimBounds>& boxes) const;

    SimBounds extent;
    int cellBits = Fixed::FractionBits + 1;  ///< A cell's side is 2 to this power, in raw steps.
    size_t width = 0;
    size_t depth = 0;
    size_t cellsPerLayer = 0;  ///< `width` * `depth`.
    std::vector<Cell> cells;
    std::vector<Entry> entries;
};

}  // namespace romp
