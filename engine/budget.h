// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The playing strengths and how much a search may spend.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

/// The strengths a person can choose for the computer player.
enum class Level {
    Easy,    ///< beatable by a beginner: it overlooks good moves now and then, on purpose
    Medium,  ///< a short search that sometimes settles for a weaker move
    Hard,    ///< the full search at its default budget
};

/// How much one search may spend. Every limit that is 0 (or null) is no limit of that kind; the search ends
/// at the first limit reached, or when its result is exact. A budget with no limit at all is taken as
/// `defaultBudget(Level::Hard)`, so that no search runs without end.
///
/// A node budget is reproducible: the same position and node budget give the same move and score on every
/// machine, as long as no time limit, depth limit or stop cuts the search shorter.
struct Budget {
    /// The most positions the search visits.
    std::uint64_t nodes = 0;
    /// The longest the search may take; it returns its best move so far when the time is up.
    std::chrono::milliseconds time{0};
    /// The deepest iteration, in moves from the position (1 looks at the moves and the positions they make).
    int depth = 0;
    /// From this many empty cells down the search solves the position exactly, however many nodes that takes:
    /// the node limit does not apply there (the time limit, the depth limit and the stops still do), and the
    /// result is the same on every machine all the same. 0: a solution only where the node budget is likely
    /// to allow it.
    int solveFrom = 0;
    /// A flag the caller owns and may set from any thread to end the search: a running one returns its best
    /// move so far at once, and one that starts while it is set returns at once. Must outlive the search.
    const std::atomic<bool>* cancel = nullptr;
};

/// The number of empty cells from which Hard plays exactly (`Budget::solveFrom`): an exact solution there
/// takes a few milliseconds, well within Hard's time limit (bench/engine/endgame_compare).
inline constexpr int kHardSolveFrom = 16;

/// The budget the window gives a search at `level`: a node budget (so that play is the same on every
/// machine) with a time limit above it that only a much slower machine reaches. Hard also solves every
/// position of `kHardSolveFrom` empty cells or fewer exactly.
Budget defaultBudget(Level level);

}  // namespace engine
