// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The exact endgame search: the true final lead of a position, every line played to the full board.
#pragma once

#include <cstdint>

#include "engine/bitboard.h"
#include "engine/search_control.h"
#include "engine/transposition_table.h"

namespace engine {

/// Alpha-beta over the last empty cells with no evaluation: every score is the final spider lead of the
/// side to move (own spiders minus the other's once the board is full). What makes it fast:
/// - empty cells that lie more than two steps from every other empty cell (lone cells) never interact with
///   anything: whoever fills one gains as much as the other side loses by not filling it, one plus the
///   number of its neighbours, so of the lone cells only the one with the most neighbours need be tried,
///   and when every empty cell is lone the value follows by taking them largest first, in turn;
/// - the last one to four empty cells are played out without the general loop and the table;
/// - the moves are ordered by what they turn less what they let the other side turn in reply, those into
///   regions of an odd number of empty cells first (see `regionOf`);
/// - spiders without an empty neighbour bound the final lead from both sides;
/// - results from five empty cells up go into the transposition table (as solved, for any depth).
class EndgameSolver {
  public:
    EndgameSolver(TranspositionTable& table, SearchControl& control) : table_(table), control_(control) {}

    /// The final lead for the side to move with `own` against `other`, if it lies inside (alpha, beta);
    /// otherwise a bound on the far side of the window. `hash` is the position's Zobrist hash and `colour`
    /// that of the side to move (0 Yellow, 1 Red). Meaningless once the control has aborted the search.
    int solve(Bits own, Bits other, std::uint64_t hash, int colour, int alpha, int beta);

    /// Positions with at least this many empty cells are stored in the transposition table.
    static constexpr int kStoreFrom = 5;

  private:
    int search(Bits own, Bits other, int lead, std::uint64_t hash, int colour, int empties, int alpha,
               int beta);
    static int lastTwo(Bits own, Bits other, int lead, int a, int b) noexcept;
    int lastThree(Bits own, Bits other, int lead, Bits empties, int alpha, int beta) noexcept;
    int lastFour(Bits own, Bits other, int lead, Bits empties, int alpha, int beta) noexcept;

    TranspositionTable& table_;
    SearchControl& control_;
};

/// The final lead of the side to move when every empty cell is lone (see `EndgameSolver`), `lead` the lead
/// now. Precondition: no two empty cells lie within two steps of each other.
int loneCellsValue(Bits own, Bits other, int lead) noexcept;

/// The empty cells of `empties` with no other empty cell within two steps.
Bits loneCells(Bits empties) noexcept;

/// The region of empty cell b: the cells of `empties` linked to it by steps of at most two cells from
/// empty cell to empty cell. Moves in different regions never change what the other region's moves turn.
Bits regionOf(int b, Bits empties) noexcept;

/// The cells of `empties` that lie in regions (see `regionOf`) of an odd number of cells.
Bits oddRegions(Bits empties) noexcept;

}  // namespace engine
