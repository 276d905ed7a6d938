// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What one event of the game changed, so that whoever shows the game redraws only that.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "game/board.h"
#include "game/outcome.h"

namespace game {

/// The answer of every event of `Game`: which parts of the game changed and which result, if any, is to be
/// announced. A plain value without heap storage.
struct Changes {
    /// A click fills one cell and converts at most its eight neighbours.
    static constexpr std::size_t kMaxCells = 9;

    /// Every cell's content may have changed (start-up and new game); `cells()` is then empty.
    bool allCells = false;
    /// Every cell takes the size of a spider picture (start-up only).
    bool resizeCells = false;
    /// The indicator of the next mover now shows another side than before the event.
    bool indicatorChanged = false;
    /// The cell whose cursor side changed, if any.
    std::optional<CellIndex> cursorCell;
    /// Yellow's or Red's score (or both) changed.
    bool scoresChanged = false;
    /// The result to announce, once, after the new scores are shown.
    std::optional<Outcome> outcome;

    /// The cells whose content changed, in the order they changed: the clicked cell first, then the
    /// converted neighbours in the order of `kNeighbourOffsets`. The span points into this value.
    std::span<const CellIndex> cells() const noexcept { return {cellList_.data(), cellCount_}; }

    /// Records that cell i changed. Should more cells change than the list holds, `allCells` is set, so
    /// that a redraw stays complete.
    void addCell(CellIndex i) noexcept {
        if (cellCount_ < kMaxCells) {
            cellList_[cellCount_++] = i;
        } else {
            allCells = true;
        }
    }

    bool operator==(const Changes&) const = default;

  private:
    std::array<CellIndex, kMaxCells> cellList_{};
    std::size_t cellCount_ = 0;
};

static_assert(std::is_trivially_copyable_v<Changes>, "Changes is returned by value from every event");

}  // namespace game
