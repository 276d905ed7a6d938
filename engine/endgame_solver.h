// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The exact endgame search: the true final lead of a position, every line played to the full board.
#pragma once

#include <cstdint>

#include "engine/bitboard.h"
#include "engine/endgame_table.h"
#include "engine/search_control.h"

namespace engine {

/// Alpha-beta over the last empty cells with no evaluation: every score is the final spider lead of the
/// side to move (own spiders minus the other's once the board is full).
///
/// It rests on one fact of the rules: a move turns every spider next to it, so once every empty cell will
/// be filled, a cell on or next to an empty cell ends with the colour of whoever fills the last of the empty
/// cells on and around it, whatever colour it has now. The final lead is therefore the lead among the
/// settled cells (no empty cell on or around them) plus the value of a game on the set of empty cells alone
/// (see `emptiesValue`): filling cell x decides, for the side that fills it, the cells on and around x that
/// no other empty cell lies on or next to, and hands the rest of the set to the other side. That game
/// knows no colours, so one table entry per set of empty cells serves every order of the moves before it.
/// Besides:
/// - empty cells more than two steps from every other empty cell (lone cells) decide their nine, six or
///   four cells whoever fills them, so of the lone cells only the worthiest need be tried, and when every
///   empty cell is lone the value follows by taking them worthiest first, in turn;
/// - the moves are ordered by what they decide at once, the table's best move first;
/// - the table holds a lower and an upper bound for every set of three or more empty cells searched.
class EndgameSolver {
  public:
    EndgameSolver(EndgameTable& table, SearchControl& control) : table_(table), control_(control) {}

    /// The final lead for the side to move with `own` against `other`, if it lies inside (alpha, beta);
    /// otherwise a bound on the far side of the window. Meaningless once the control has aborted the search.
    int solve(Bits own, Bits other, int alpha, int beta);

    /// The value of the game on the empty cells `open` for the side to move: the cells on or next to them
    /// that it ends up with less those the other side ends up with, with best play by both. `solve` adds
    /// the lead among the other cells. Meaningless once the control has aborted the search.
    int emptiesValue(Bits open);

  private:
    int search(Bits open, std::uint64_t key, int empties, int alpha, int beta);

    EndgameTable& table_;
    SearchControl& control_;
};

/// The value of the empty cells' game (see `EndgameSolver::emptiesValue`) when every empty cell is lone:
/// their worths, the worthiest first, taken in turn. Precondition: no two cells of `open` lie within two
/// steps of each other.
int loneCellsValue(Bits open) noexcept;

/// The empty cells of `empties` with no other empty cell within two steps.
Bits loneCells(Bits empties) noexcept;

}  // namespace engine
