// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The order in which the evaluated search and the exact endgame search try the moves of a node.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace engine {

/// A move (a cell bit) and its ordering key: moves of higher keys are searched first.
struct OrderedMove {
    int bit;
    int key;
};

/// Brings the first move of the highest key among moves[n, count) to moves[n]: selection sort one step at
/// a time, since a cut-off usually comes after the first few moves.
template <std::size_t N>
constexpr void bringBestTo(std::array<OrderedMove, N>& moves, int n, int count) noexcept {
    int pick = n;
    for (int m = n + 1; m < count; ++m) {
        if (moves[m].key > moves[pick].key) {
            pick = m;
        }
    }
    std::swap(moves[n], moves[pick]);
}

}  // namespace engine
