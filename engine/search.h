// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// One search: principal-variation search with iterative deepening over the cell sets.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/bitboard.h"
#include "engine/budget.h"
#include "engine/endgame_solver.h"
#include "engine/endgame_table.h"
#include "engine/evaluation.h"
#include "engine/position.h"
#include "engine/search_control.h"
#include "engine/transposition_table.h"

namespace engine {

struct SearchResult;

/// A single search with its own counters, killer moves and limits; the engine makes one per request.
/// Scores inside are in points (`kPointsPerSpider` per spider) for the side to move. Wherever the search
/// reaches the end of the game it hands over to the exact endgame solver.
class Search {
  public:
    /// A root move and the score its last search gave it.
    struct RootMove {
        int bit = -1;
        int score = 0;
    };

    /// From this many empty cells down, iterative deepening goes from a short search straight to the exact
    /// solution, when the budget left is likely to be enough for it (and always from `Budget::solveFrom`).
    static constexpr int kSolveFrom = 24;

    Search(TranspositionTable& table, EndgameTable& endgameTable, const EvalWeights& weights,
           const Budget& budget);

    /// Iterative deepening from `position` until the budget is spent or the result is exact.
    SearchResult run(const Position& position);

    /// Every move of `position` with its score from a full-window search `depth` moves deep (the move
    /// included), in the order of the cells; fewer when the budget runs out first.
    std::vector<RootMove> scoreAll(const Position& position, int depth);

    std::uint64_t nodes() const noexcept { return control_.nodes(); }

  private:
    int searchRoot(Bits own, Bits other, std::uint64_t hash, int depth, int alpha, int beta,
                   std::vector<RootMove>& rootMoves, int& bestIndex);
    int pvs(Bits own, Bits other, std::uint64_t hash, int depth, int alpha, int beta, int ply);
    int frontier(Bits own, Bits other, int beta);
    int solved(Bits own, Bits other, int alpha, int beta);
    bool worthSolving(int emptyCount) const noexcept;
    int colourAt(int ply) const noexcept { return (rootColour_ + ply) & 1; }

    static constexpr int kMaxPly = kBitCount + 1;

    TranspositionTable& table_;
    const EvalWeights& weights_;
    SearchControl control_;
    EndgameSolver solver_;
    int maxDepth_;
    int solveFrom_;
    int rootColour_ = 0;
    std::array<std::array<std::int8_t, 2>, kMaxPly> killers_{};
};

}  // namespace engine
