// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// One search: principal-variation search with iterative deepening over the cell sets.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/bitboard.h"
#include "engine/budget.h"
#include "engine/evaluation.h"
#include "engine/position.h"
#include "engine/transposition_table.h"

namespace engine {

struct SearchResult;

/// A single search with its own counters, killer moves and limits; the engine makes one per request.
/// Scores inside are in points (`kPointsPerSpider` per spider) for the side to move.
class Search {
  public:
    /// A root move and the score its last search gave it.
    struct RootMove {
        int bit = -1;
        int score = 0;
    };

    Search(TranspositionTable& table, const EvalWeights& weights, const Budget& budget,
           const std::atomic<bool>& stop);

    /// Iterative deepening from `position` until the budget is spent or the result is exact.
    SearchResult run(const Position& position);

    /// Every move of `position` with its score from a full-window search `depth` moves deep (the move
    /// included), in the order of the cells; fewer when the budget runs out first.
    std::vector<RootMove> scoreAll(const Position& position, int depth);

    std::uint64_t nodes() const noexcept { return nodes_; }

  private:
    int pvs(Bits own, Bits other, std::uint64_t hash, int depth, int alpha, int beta, int ply);
    bool outOfBudget() noexcept;
    std::uint64_t childHash(std::uint64_t hash, int bit, Bits turned, int ply) const noexcept;

    static constexpr int kMaxPly = kBitCount + 1;

    TranspositionTable& table_;
    const EvalWeights& weights_;
    const std::atomic<bool>& stop_;
    const std::atomic<bool>* cancel_;
    std::uint64_t nodeLimit_;
    bool timed_;
    std::chrono::steady_clock::time_point deadline_;
    int maxDepth_;
    int rootColour_ = 0;
    std::uint64_t nodes_ = 0;
    std::uint64_t nextPoll_ = 0;
    bool aborted_ = false;
    std::array<std::array<std::int8_t, 2>, kMaxPly> killers_{};
};

}  // namespace engine
