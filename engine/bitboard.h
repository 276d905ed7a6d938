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

namespace detail {

// Counted in the register (SWAR): the baseline x86-64 the program is built for has no population-count
// instruction, and the library routine std::popcount falls back to costs a call each time.
constexpr int popcount64(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

}  // namespace detail

/// The number of cells in x.
constexpr int popcount(Bits x) {
#if defined(__POPCNT__)
    return std::popcount(static_cast<std::uint64_t>(x)) + std::popcount(static_cast<std::uint64_t>(x >> 64));
#else
    return detail::popcount64(static_cast<std::uint64_t>(x)) +
           detail::popcount64(static_cast<std::uint64_t>(x >> 64));
#endif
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

/// For every cell at once, how many of its neighbours lie in a set: the count's binary digits as four sets.
struct NeighbourCounts {
    Bits ones = 0;
    Bits twos = 0;
    Bits fours = 0;
    Bits eights = 0;

    /// The largest count among the cells of `mask`; 0 for an empty mask.
    constexpr int maxOver(Bits mask) const {
        if ((eights & mask) != 0) {
            return 8;
        }
        int most = 0;
        if ((fours & mask) != 0) {
            most += 4;
            mask &= fours;
        }
        if ((twos & mask) != 0) {
            most += 2;
            mask &= twos;
        }
        if ((ones & mask) != 0) {
            most += 1;
        }
        return most;
    }

    /// The cells of `mask` whose count is at least `least`.
    constexpr Bits atLeast(int least, Bits mask) const {
        switch (least) {
            case 0:
                return mask;
            case 1:
                return (ones | twos | fours | eights) & mask;
            case 2:
                return (twos | fours | eights) & mask;
            case 3:
                return ((twos & ones) | fours | eights) & mask;
            case 4:
                return (fours | eights) & mask;
            case 5:
                return ((fours & (twos | ones)) | eights) & mask;
            case 6:
                return ((fours & twos) | eights) & mask;
            case 7:
                return ((fours & twos & ones) | eights) & mask;
            case 8:
                return eights & mask;
            default:
                return least < 0 ? mask : 0;
        }
    }

    /// The cells whose count is exactly `count` (0..8).
    constexpr Bits exactly(int count) const {
        const Bits planes[4] = {ones, twos, fours, eights};
        Bits result = kAllCells;
        for (int digit = 0; digit < 4; ++digit) {
            result &= (count >> digit) & 1 ? planes[digit] : ~planes[digit];
        }
        return result;
    }
};

/// The number of neighbours in x of every cell, counted for all cells at once by adding the eight shifted
/// copies of x in carry-save adders.
constexpr NeighbourCounts neighbourCounts(Bits x) {
    using detail::kColumns0To8;
    using detail::kColumns1To9;
    // Bit c of each copy says whether the neighbour of c in one direction is in x.
    const Bits east = (x >> 1) & kColumns0To8;
    const Bits west = (x << 1) & kColumns1To9;
    const Bits south = x >> 10;
    const Bits north = (x << 10) & kAllCells;
    const Bits southEast = (x >> 11) & kColumns0To8;
    const Bits southWest = (x >> 9) & kColumns1To9;
    const Bits northEast = (x << 9) & kColumns0To8 & kAllCells;
    const Bits northWest = (x << 11) & kColumns1To9 & kAllCells;
    const auto add = [](Bits a, Bits b, Bits c, Bits& sum, Bits& carry) {
        const Bits half = a ^ b;
        sum = half ^ c;
        carry = (a & b) | (half & c);
    };
    Bits s1, c1, s2, c2, s3, c3;
    add(east, west, south, s1, c1);
    add(north, southEast, southWest, s2, c2);
    add(s1, s2, northEast, s3, c3);
    NeighbourCounts counts;
    counts.ones = s3 ^ northWest;
    const Bits c4 = s3 & northWest;
    Bits t, c5;
    add(c1, c2, c3, t, c5);
    counts.twos = t ^ c4;
    const Bits c6 = t & c4;
    counts.fours = c5 ^ c6;
    counts.eights = c5 & c6;
    return counts;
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

namespace detail {

// For each cell bit b, its neighbours as bits of the 23-bit window that starts at bit b - 11 (the row above
// at window bits 0..2, its own row at 10..12, the row below at 20..22).
inline constexpr std::array<std::uint32_t, kBitCount> kWindowMasks = [] {
    std::array<std::uint32_t, kBitCount> masks{};
    for (int b = 0; b < kBitCount; ++b) {
        const Bits shifted = b >= 11 ? kNeighbours[b] >> (b - 11) : kNeighbours[b] << (11 - b);
        masks[b] = static_cast<std::uint32_t>(shifted);
    }
    return masks;
}();

constexpr int popcount32(std::uint32_t x) {
    x -= (x >> 1) & 0x55555555U;
    x = (x & 0x33333333U) + ((x >> 2) & 0x33333333U);
    return static_cast<int>((((x + (x >> 4)) & 0x0f0f0f0fU) * 0x01010101U) >> 24);
}

}  // namespace detail

/// The number of neighbours of cell bit b in x: `popcount(kNeighbours[b] & x)`, counted in the small window
/// around b.
constexpr int neighboursIn(Bits x, int b) {
    const Bits window = b >= 11 ? x >> (b - 11) : x << (11 - b);
    return detail::popcount32(static_cast<std::uint32_t>(window) & detail::kWindowMasks[b]);
}

/// Calls f(b) for each cell bit b of x, lowest first.
template <typename F>
constexpr void forEachBit(Bits x, F&& f) {
    while (x != 0) {
        f(lowestBit(x));
        x &= x - 1;
    }
}

}  // namespace engine
