// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The computer player: the best move for a position within a budget, and the moves of each level.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/budget.h"
#include "engine/evaluation.h"
#include "engine/position.h"
#include "game/board.h"

namespace engine {

class EndgameTable;
class TranspositionTable;

/// What a search found.
struct SearchResult {
    /// The move: an empty playable cell (a grid index, as `game::Game::clickCell` takes). -1 only when the
    /// board is full.
    game::CellIndex move = -1;
    /// The final spider lead (own spiders minus the opponent's after the 100th move) that the side to move
    /// can reach with `move`: exact when `exact`, otherwise the search's estimate.
    int score = 0;
    /// The deepest iteration completed, in moves.
    int depth = 0;
    /// The positions visited.
    std::uint64_t nodes = 0;
    /// True when the search saw every line to the end of the game, so that `score` is the true value.
    bool exact = false;
};

/// How large an engine's tables are, as the base-two logarithms of their bucket counts. A node-budgeted
/// search gives the same result with the same sizes; other sizes may change what it keeps and so, now and
/// then, its move. An exact solution is the same with any.
struct TableSizes {
    int transpositions = 19;  ///< buckets of 32 bytes: 16 MiB
    /// Buckets of 64 bytes: 2 MiB, room for about every set of empty cells a solution from 19 empty cells
    /// stores (bench/engine/endgame_compare); a smaller table costs time, never exactness.
    int endgame = 15;
};

/// The search engine. Runs one search at a time, on the calling thread; another thread ends it through the
/// budget's cancel flag. Constructing it is cheap: its tables are allocated by the first search.
class Engine {
  public:
    Engine();
    /// An engine whose evaluation uses other weights than the tuned ones (for tuning them).
    explicit Engine(const EvalWeights& weights);
    /// An engine with tables of other sizes than the window's (see `TableSizes`).
    explicit Engine(TableSizes sizes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The best move for the side to move at full strength within `budget`. On a full board: move -1, the
    /// final lead as an exact score. Deterministic for a node budget (see `Budget`). Throws std::bad_alloc
    /// when its tables (16 MiB and 2 MiB unless `TableSizes` says otherwise, taken by the first search)
    /// cannot be allocated.
    SearchResult search(const Position& position, const Budget& budget);

    /// The move a player of `level` makes at its default budget. Easy and Medium err on purpose, in ways
    /// that `seed` and the position fix together: the same position, level and seed give the same move, and
    /// one seed for a whole game still errs differently from move to move (Hard ignores the seed). `cancel`,
    /// when given, ends the search as `Budget::cancel` does. Throws as `search` does.
    SearchResult play(const Position& position, Level level, std::uint32_t seed,
                      const std::atomic<bool>* cancel = nullptr);

  private:
    TranspositionTable& table();
    EndgameTable& endgameTable();

    EvalWeights weights_;
    TableSizes sizes_;
    std::unique_ptr<TranspositionTable> table_;
    std::unique_ptr<EndgameTable> endgameTable_;
};

}  // namespace engine
