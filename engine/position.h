// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A game position as the engine searches it: one cell set per colour and the side to move.
#pragma once

#include <array>
#include <optional>

#include "engine/bitboard.h"
#include "game/board.h"
#include "game/game.h"

namespace engine {

/// The board as two disjoint cell sets (see `Bits`) and the side to move. A plain value; cheap to copy.
///
/// The rules (`game::Game`) stay the one authority on what a move does: this class is converted from a
/// game at the engine's edge, and the tests play whole games through both to keep them the same.
class Position {
  public:
    /// The empty board with Yellow to move, as after start-up.
    Position() = default;

    /// The cells and the side to move of `game` (its turn flag).
    static Position fromGame(const game::Game& game);

    /// A position from two cell sets; none when they overlap or hold bits outside the board.
    static std::optional<Position> fromSets(Bits yellow, Bits red, game::Side toMove);

    /// The 144 cells as the rules hold them (ring cells empty), e.g. for `game::Game::fromBoard`.
    std::array<game::CellContent, game::kCellCount> cells() const;

    Bits yellow() const noexcept { return yellow_; }
    Bits red() const noexcept { return red_; }
    /// The cells of the side to move.
    Bits own() const noexcept { return toMove_ == game::Side::Yellow ? yellow_ : red_; }
    /// The cells of the side that moved last.
    Bits other() const noexcept { return toMove_ == game::Side::Yellow ? red_ : yellow_; }
    /// The empty playable cells: every one is a legal move.
    Bits empties() const noexcept { return kAllCells & ~(yellow_ | red_); }
    int emptyCount() const noexcept { return popcount(empties()); }
    bool isFull() const noexcept { return empties() == 0; }
    game::Side sideToMove() const noexcept { return toMove_; }

    /// What cell i holds; ring cells and indices outside the grid are empty.
    game::CellContent content(game::CellIndex i) const noexcept;

    /// True when cell i is an empty playable cell.
    bool isLegal(game::CellIndex i) const noexcept;

    /// The other side's spiders that a move on cell i turns. Precondition: `isLegal(i)`.
    Bits turnedBy(game::CellIndex i) const noexcept;

    /// The position after the side to move fills cell i. Precondition: `isLegal(i)`.
    Position played(game::CellIndex i) const noexcept;

    /// Yellow's spiders minus Red's.
    int yellowLead() const noexcept { return popcount(yellow_) - popcount(red_); }

    bool operator==(const Position&) const = default;

  private:
    Position(Bits yellow, Bits red, game::Side toMove) : yellow_(yellow), red_(red), toMove_(toMove) {}

    Bits yellow_ = 0;
    Bits red_ = 0;
    game::Side toMove_ = game::Side::Yellow;
};

}  // namespace engine
