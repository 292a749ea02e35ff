#pragma once

#include "platform/sim/frame/entity_store.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

/// Finds the entities near an area of the world seen from above, so that a search looks only at what is near.
///
/// A frame keeps one beside its state and never in it: the physics files entities' colliders in it, brings it up to
/// date before each search and then sieves what it finds exactly, so what a search finds is the same however the
/// grid happens to be filled. The grid is a torus of square cells: cells a whole number of turns apart share their
/// entities, so that a level of any size needs the same memory, about 190 kB, and costs at most a few false finds.
class EntityGrid {
public:
    /// An entity is always filed with this much room to spare, so that it is still found after a shorter move that no
    /// one has noted: one written through a reference that was taken before the last search and not in an `Each` walk
    /// (see `EntityStore::NoteWrite`). Every entity is noted at the start of each tick, so a longer one is missed
    /// only for the rest of its tick.
    static constexpr Fixed Slack = 0.25_fx;

    /// Files an entity that reaches `reach` from `center` along X and along Z, unless its cells already cover that with
    /// `Slack` to spare.
    void File(int index, const FixedVector2& center, Fixed reach) {
        // Most entities have moved less than a cell since they were last filed.
        const Filing& filing = filings[index];
        const bool covered = filing.Reach == reach && filing.Low.X <= center.X && center.X <= filing.High.X &&
                             filing.Low.Y <= center.Y && center.Y <= filing.High.Y;
        if (!covered || !filed.IsSet(index)) Refile(index, center, reach);
    }
    void Unfile(int index);
    void UnfileAll();

    /// Calls `visit(word, bits)` for each word of entity indexes that may hold one that is filed, by ascending word.
    /// `bits` has the entities filed under the cells that the rectangle from `low` to `high` touches, and perhaps
    /// some that are no longer there; every bit if the rectangle is too large to be worth looking through cell by
    /// cell.
    template <class Visit>
    void ForEachNear(const FixedVector2& low, const FixedVector2& high, Visit visit) const {
        // Every raw value has a cell, since the cells wrap, and the sums below cannot overflow.
        const int64_t lowX = low.X.Raw >> CellBits, lowZ = low.Y.Raw >> CellBits;
        const int64_t width = (high.X.Raw >> CellBits) - lowX + 1, depth = (high.Y.Raw >> CellBits) - lowZ + 1;
        // Most searches, a ray's among them, touch one cell.
        if (width == 1 && depth == 1 && low.X <= high.X && low.Y <= high.Y) {
            const int cell = static_cast<int>((lowZ & (Turn - 1)) * Turn + (lowX & (Turn - 1)));
            for (int word = 0; word < usedWords; ++word) {
                const uint64_t near = everywhere.Words[word] | cellWords[word][cell];
                if (near) visit(word, near);
            }
            return;
        }
        if (high.X < low.X || high.Y < low.Y || width > Turn || depth > Turn || width * depth > MostCellsSearched) {
            for (int word = 0; word < usedWords; ++word) visit(word, ~uint64_t{0});
            return;
        }
        const auto firstX = static_cast<int32_t>(lowX & (Turn - 1)), firstZ = static_cast<int32_t>(lowZ & (Turn - 1));
        const CellRange range{firstX, firstZ, firstX + static_cast<int32_t>(width) - 1,
                              firstZ + static_cast<int32_t>(depth) - 1};
        // Each word in use is gathered from the same cells.
        std::array<int, MostCellsSearched> cells;
        int count = 0;
        ForEachCell(range, [&](int cell) { cells[count++] = cell; });
        for (int word = 0; word < usedWords; ++word) {
            uint64_t near = everywhere.Words[word];
            for (int at = 0; at < count; ++at) near |= cellWords[word][cells[at]];
            if (near) visit(word, near);
        }
    }

private:
    static constexpr int CellBits = Fixed::FractionBits + 1;  ///< A cell's side is 2 units.
    static constexpr int Turn = 32;                           ///< Cells along each axis of the torus.
    static constexpr int64_t MostCellsFiled = 16;             ///< A larger entity is filed everywhere.
    static constexpr int64_t MostCellsSearched = 36;
    /// Beyond this, along X or Z, an entity is filed everywhere, so that no sum here can overflow.
    static constexpr Fixed Limit = 1 << 20;

    /// From the lowest to the highest, both included.
    struct CellRange {
        int32_t LowX = 0, LowZ = 0, HighX = 0, HighZ = 0;

        int64_t Count() const { return (int64_t{HighX} - LowX + 1) * (int64_t{HighZ} - LowZ + 1); }
    };

    /// Where an entity is filed.
    struct Filing {
        CellRange Cells;
        Fixed Reach;
        FixedVector2 Low, High;  ///< Between these, its centre with its reach and `Slack` stays within `Cells`.
    };

    void Refile(int index, const FixedVector2& center, Fixed reach);

    static bool IsWithinLimit(const FixedVector2& point) { return Abs(point.X) <= Limit && Abs(point.Y) <= Limit; }
    static CellRange CellsBetween(const FixedVector2& low, const FixedVector2& high) {
        return {static_cast<int32_t>(low.X.Raw >> CellBits), static_cast<int32_t>(low.Y.Raw >> CellBits),
                static_cast<int32_t>(high.X.Raw >> CellBits), static_cast<int32_t>(high.Y.Raw >> CellBits)};
    }
    template <class Visit>
    static void ForEachCell(const CellRange& range, Visit visit) {
        for (int32_t z = range.LowZ; z <= range.HighZ; ++z) {
            for (int32_t x = range.LowX; x <= range.HighX; ++x) visit((z & (Turn - 1)) * Turn + (x & (Turn - 1)));
        }
    }

    /// A bit for each entity filed under each cell, by word of the entity's index and then by cell, so that a search
    /// reads only the few words in use.
    std::array<std::array<uint64_t, Turn * Turn>, MaxEntities / 64> cellWords{};
    EntitySet filed;       ///< Those in `cellWords`, as `filings` say.
    EntitySet everywhere;  ///< Found by every search.
    int usedWords = 0;     ///< Of the sets; beyond it, none holds an entity.
    std::array<Filing, MaxEntities> filings;
};

}  // namespace romp
