// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The analysis of a whole game: every position's value and best move, worked out on several threads, and
// what each move made of them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/budget.h"
#include "engine/engine.h"
#include "engine/position.h"
#include "game/board.h"

namespace engine {

/// Signs, throughout: a value is a final spider lead, a player's spiders minus the other's once the board
/// is full, with best play by both sides from the position on. `PositionValue::value` is for the side to
/// move in that position; `MoveFigures` says for whom each of its figures is.

/// What the analysis found for one position.
struct PositionValue {
    /// False when the analysis ended (was cancelled) before this position: every other field is then
    /// meaningless.
    bool done = false;
    /// The final lead the side to move reaches with best play: the true value when `exact`, otherwise
    /// Hard's estimate.
    int value = 0;
    /// A move that reaches `value` (a grid index, as `game::Game::clickCell` takes); -1 on a full board.
    game::CellIndex bestMove = -1;
    /// True when the position was solved to the end of the game.
    bool exact = false;
    /// The positions the search visited.
    std::uint64_t nodes = 0;
};

/// How to analyse.
struct AnalysisOptions {
    /// The worker threads, each with an engine of its own (`kAnalysisTables`); at least one is used.
    int threads = 1;
    /// The node budget of a position with more empty cells than `solveFrom`: Hard's by default. A node
    /// budget makes the values the same on every run, for any number of threads.
    std::uint64_t nodes = defaultBudget(Level::Hard).nodes;
    /// Positions of this many empty cells or fewer are solved exactly, whatever that costs in nodes.
    int solveFrom = kHardSolveFrom;
    /// Set from any thread to end the analysis: every worker stops within a fraction of a millisecond of
    /// search, and `analyseGame` returns the positions not finished by then with `done` false. May be null;
    /// must outlive the call.
    const std::atomic<bool>* cancel = nullptr;
    /// Called once for each position finished, with its index in the list, its value and how many
    /// positions are finished so far (this one included). Called on the worker threads, never on the
    /// calling thread (unless no thread could be started at all), one call at a time: a caller with a user
    /// interface queues what it learns to its own thread. Should return quickly, since the workers wait for
    /// each other's calls. May be empty.
    std::function<void(std::size_t index, const PositionValue& value, std::size_t finished)> progress;
};

/// The tables of an analysis worker's engine: 2 MiB and 512 KiB instead of the window's 16 MiB and 2 MiB,
/// so that a worker on each of 15 cores takes under 40 MiB. A search of Hard's node budget stores far
/// fewer positions than that transposition table holds: on the games of bench/engine/game_analysis it
/// gave the same moves, scores and node counts as with the window's table. The smaller endgame table
/// costs a solution of 16 empty cells a few per cent more nodes at times, never its value.
inline constexpr TableSizes kAnalysisTables{16, 13};

/// Works out the value and best move of every position of `positions` (typically every position of one
/// game, up to 101, though they need not be related) on `options.threads` threads, the positions handed
/// out one at a time, those likely to take longest first. Blocks until every position is done or the
/// analysis is cancelled; the result has one entry per position, in their order. Throws std::bad_alloc
/// when a worker's tables cannot be allocated (after stopping the other workers).
std::vector<PositionValue> analyseGame(const std::vector<Position>& positions,
                                       const AnalysisOptions& options);

/// What one move of a game did: the move from position k to position k + 1 of the analysed list, made by
/// `mover`.
struct MoveFigures {
    /// False when the two positions are not a move apart (one cell filled, the other side to move) or
    /// either has no value (`PositionValue::done`): every other field but `mover` and `move` is then
    /// meaningless, and those only when the positions are a move apart.
    bool known = false;
    game::Side mover = game::Side::Yellow;
    /// The cell filled (a grid index); -1 when the positions are not a move apart.
    game::CellIndex move = -1;
    /// The best move in position k, and the final lead the mover could have reached with it (position k's
    /// value).
    game::CellIndex bestMove = -1;
    int bestValue = 0;
    /// The final lead the mover keeps after the move: position k + 1's value for the other side, negated.
    int valueAfter = 0;
    /// The final lead Yellow can expect after the move: `valueAfter` for Yellow's moves, its negation for
    /// Red's.
    int yellowAfter = 0;
    /// What the move cost the mover: `bestValue - valueAfter`, 0 when the move is the best move found,
    /// never below 0 (where estimates of the two positions disagree that way, the move counts as a best
    /// move).
    int cost = 0;
    /// True when both positions' values are exact, and so are `valueAfter`, `yellowAfter` and `cost`.
    bool exact = false;
    /// True when position k + 1's value is exact (and so are `valueAfter` and `yellowAfter`).
    bool afterExact = false;
};

/// The figures of every move of the analysed list: one fewer than the positions (none for fewer than two).
/// `values` is what `analyseGame` returned for `positions`.
std::vector<MoveFigures> moveFigures(const std::vector<Position>& positions,
                                     const std::vector<PositionValue>& values);

}  // namespace engine
