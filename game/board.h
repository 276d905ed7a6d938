// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Cell indices of the 12 x 12 grid with its hidden ring, the neighbour offsets and the two sides.
#pragma once

#include <array>
#include <cstdint>

namespace game {

/// Index of a cell in the 12 x 12 grid, row by row from the top-left corner: 12 * row + column.
using CellIndex = std::int16_t;

inline constexpr int kGridSize = 12;                      ///< rows and columns of the grid, ring included
inline constexpr int kCellCount = kGridSize * kGridSize;  ///< 144 cells, indices 0..143
inline constexpr int kBoardSize = 10;                     ///< playable rows and columns (1..10)
inline constexpr int kPlayableCount = kBoardSize * kBoardSize;  ///< 100 playable cells, one per move
inline constexpr CellIndex kFirstPlayable = 13;                 ///< row 1, column 1
inline constexpr CellIndex kLastPlayable = 130;                 ///< row 10, column 10

/// Row of a cell, 0 at the top. Precondition: 0 <= i < kCellCount.
constexpr int rowOf(CellIndex i) {
    return i / kGridSize;
}

/// Column of a cell, 0 at the left. Precondition: 0 <= i < kCellCount.
constexpr int columnOf(CellIndex i) {
    return i % kGridSize;
}

/// Index of the cell at (row, column). Precondition: both in 0..11.
constexpr CellIndex cellAt(int row, int column) {
    return static_cast<CellIndex>(row * kGridSize + column);
}

/// True for the 144 indices 0..143 of the grid, ring included.
constexpr bool isInGrid(CellIndex i) {
    return i >= 0 && i < kCellCount;
}

/// True for the 100 cells of rows 1..10 and columns 1..10; false for the ring and for any index outside
/// 0..143.
constexpr bool isPlayable(CellIndex i) {
    if (!isInGrid(i)) {
        return false;
    }
    const int row = rowOf(i);
    const int column = columnOf(i);
    return row >= 1 && row <= kBoardSize && column >= 1 && column <= kBoardSize;
}

/// The eight neighbours of a cell, in the order every rule visits them: right, left, down-left, down,
/// down-right, up-right, up, up-left. The ring of hidden cells keeps every neighbour of a playable cell
/// inside 0..143, and as columns 0 and 11 are ring columns no offset wraps to the other side of the board.
inline constexpr std::array<int, 8> kNeighbourOffsets{+1, -1, +11, +12, +13, -11, -12, -13};

/// The two players; Yellow moves first.
enum class Side { Yellow, Red };

/// What a cell holds.
enum class CellContent { Empty, Yellow, Red };

/// The side that is not `side`.
constexpr Side opponent(Side side) {
    return side == Side::Yellow ? Side::Red : Side::Yellow;
}

}  // namespace game
