// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The exact endgame solver as the engine had it before its rework, kept for the benchmarks only: the
// comparison program times it against the engine's solver on the same positions and checks their values.
#pragma once

#include <cstdint>

#include "engine/bitboard.h"
#include "engine/search_control.h"
#include "engine/transposition_table.h"

namespace baseline {

/// The earlier engine's alpha-beta over the last empty cells: lone cells, the last four moves unrolled,
/// moves ordered by what they turn less the best reply, odd regions first, settled spiders as bounds and
/// the shared transposition table from five empty cells up. Never linked into the game.
class EndgameSolver {
  public:
    EndgameSolver(engine::TranspositionTable& table, engine::SearchControl& control)
        : table_(table), control_(control) {}

    /// The final lead for the side to move with `own` against `other`, if it lies inside (alpha, beta);
    /// otherwise a bound on the far side of the window.
    int solve(engine::Bits own, engine::Bits other, std::uint64_t hash, int colour, int alpha, int beta);

  private:
    int search(engine::Bits own, engine::Bits other, int lead, std::uint64_t hash, int colour, int empties,
               int alpha, int beta);
    static int lastTwo(engine::Bits own, engine::Bits other, int lead, int a, int b) noexcept;
    int lastThree(engine::Bits own, engine::Bits other, int lead, engine::Bits empties, int alpha,
                  int beta) noexcept;
    int lastFour(engine::Bits own, engine::Bits other, int lead, engine::Bits empties, int alpha,
                 int beta) noexcept;

    engine::TranspositionTable& table_;
    engine::SearchControl& control_;
};

}  // namespace baseline
