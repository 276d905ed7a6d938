// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The engine tests' reference for exact values: a plain minimax over every order of the remaining moves on
// a 12 x 12 grid of characters, with no pruning and nothing shared between lines.
#pragma once

#include <algorithm>
#include <array>

#include "engine/position.h"
#include "game/board.h"

namespace bruteforce {

/// The grid: 'Y', 'R' or '.' for each of the 144 cells (ring cells '.').
struct Grid {
    std::array<char, game::kCellCount> cells{};
};

/// The best final lead (own spiders minus the other's) for the side `mover` ('Y' or 'R') to move.
inline int bruteForce(Grid& grid, char mover) {
    const char other = mover == 'Y' ? 'R' : 'Y';
    int best = -1000;
    bool moved = false;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (!game::isPlayable(i) || grid.cells[i] != '.') {
            continue;
        }
        moved = true;
        std::array<game::CellIndex, 8> turned{};
        int count = 0;
        grid.cells[i] = mover;
        for (const int offset : game::kNeighbourOffsets) {
            if (grid.cells[i + offset] == other) {
                grid.cells[i + offset] = mover;
                turned[count++] = static_cast<game::CellIndex>(i + offset);
            }
        }
        best = std::max(best, -bruteForce(grid, other));
        for (int n = 0; n < count; ++n) {
            grid.cells[turned[n]] = other;
        }
        grid.cells[i] = '.';
    }
    if (moved) {
        return best;
    }
    int lead = 0;
    for (const char cell : grid.cells) {
        lead += cell == mover ? 1 : cell == other ? -1 : 0;
    }
    return lead;
}

inline Grid gridOf(const engine::Position& position) {
    Grid grid;
    const auto cells = position.cells();
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        grid.cells[i] = cells[i] == game::CellContent::Yellow ? 'Y'
                        : cells[i] == game::CellContent::Red  ? 'R'
                                                              : '.';
    }
    return grid;
}

inline char letterOf(game::Side side) {
    return side == game::Side::Yellow ? 'Y' : 'R';
}

/// The best final lead of the side to move in `position`.
inline int bruteForce(const engine::Position& position) {
    Grid grid = gridOf(position);
    return bruteForce(grid, letterOf(position.sideToMove()));
}

}  // namespace bruteforce
