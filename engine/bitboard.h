// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The search board's cell sets: one bit per playable cell, the neighbour masks and the set operations.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/board.h"

namespace engine {

/// A set of playable cells: bit 10 * (row - 1) + (column - 1) stands for the cell in that row and column,
/// so the 100 cells take bits 0..99 and bits 100..127 are always clear.
__extension__ using Bits = unsigned __int128;

inline constexpr int kBitCount = game::kPlayableCount;  ///< 100 playable cells, bits 0..99
inline constexpr Bits kAllCells = (Bits{1} << kBitCount) - 1;

/// The set holding only cell bit b. Precondition: 0 <= b < 128.
constexpr Bits bitAt(int b) {
    return Bits{1} << b;
}

/// The number of cells in x.
constexpr int popcount(Bits x) {
    return std::popcount(static_cast<std::uint64_t>(x)) + std::popcount(static_cast<std::uint64_t>(x >> 64));
}

/// The lowest cell bit of x. Precondition: x is not empty.
constexpr int lowestBit(Bits x) {
    const auto low = static_cast<std::uint64_t>(x);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(x >> 64));
}

/// The cell bit of a grid index; -1 for ring cells and indices outside the grid.
constexpr int bitOf(game::CellIndex i) {
    return game::isPlayable(i) ? 10 * (game::rowOf(i) - 1) + (game::columnOf(i) - 1) : -1;
}

/// The grid index of cell bit b. Precondition: 0 <= b < kBitCount.
constexpr game::CellIndex cellOf(int b) {
    return game::cellAt(b / 10 + 1, b % 10 + 1);
}

namespace detail {

inline constexpr Bits kColumns0To8 = [] {
    Bits set = 0;
    for (int b = 0; b < kBitCount; ++b) {
        if (b % 10 != 9) {
            set |= bitAt(b);
        }
    }
    return set;
}();
inline constexpr Bits kColumns1To9 = kColumns0To8 << 1;

}  // namespace detail

/// x together with every cell next to a cell of x (the eight directions), within the board.
constexpr Bits dilate(Bits x) {
    const Bits row = x | ((x & detail::kColumns0To8) << 1) | ((x & detail::kColumns1To9) >> 1);
    return (row | (row << 10) | (row >> 10)) & kAllCells;
}

/// For each cell bit, its (up to eight) neighbours on the board, the cell itself not included.
inline constexpr std::array<Bits, kBitCount> kNeighbours = [] {
    std::array<Bits, kBitCount> masks{};
    for (int b = 0; b < kBitCount; ++b) {
        masks[b] = dilate(bitAt(b)) & ~bitAt(b);
    }
    return masks;
}();

/// For each cell bit, the cells up to two steps away (the 5 x 5 square around it), the cell itself not
/// included. Two empty cells further apart than this never change what a move on the other one turns.
inline constexpr std::array<Bits, kBitCount> kTwoSteps = [] {
    std::array<Bits, kBitCount> masks{};
    for (int b = 0; b < kBitCount; ++b) {
        masks[b] = dilate(dilate(bitAt(b))) & ~bitAt(b);
    }
    return masks;
}();

/// Calls f(b) for each cell bit b of x, lowest first.
template <typename F>
constexpr void forEachBit(Bits x, F&& f) {
    while (x != 0) {
        f(lowestBit(x));
        x &= x - 1;
    }
}

}  // namespace engine
