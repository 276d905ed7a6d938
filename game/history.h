// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The moves of one game as whole positions, so that moves can be taken back and made again.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/game.h"

namespace game {

/// The moves made since a new game, each with the whole game as it stood before it (a `Game` is a plain
/// value of a few hundred bytes, so a position is a copy rather than a list of changes to undo). Moves
/// taken back stay available to be made again until another move is made.
class History {
  public:
    /// One move: the cell filled, the side that filled it and the game right before.
    struct Move {
        CellIndex cell = -1;
        Side mover = Side::Yellow;
        Game before;
    };

    /// Forgets every move (a new game).
    void clear() noexcept;

    /// A move other than the one `redo()` would make again was made on `cell` from `before`: it becomes
    /// the last move and the moves taken back are forgotten.
    void record(const Game& before, CellIndex cell);

    /// The move that `nextRedo()` names was made again from `before`: it is the last move again, and the
    /// moves taken back after it stay available. Without a move to redo, nothing changes.
    void redone(const Game& before);

    /// The moves that can be taken back, oldest first.
    std::size_t movesMade() const noexcept { return made_; }
    /// The moves taken back that can be made again.
    std::size_t movesUndone() const noexcept { return moves_.size() - made_; }

    /// Move `index` of the game, 0 for the first: made for index < movesMade(), taken back after that.
    /// Precondition: index < movesMade() + movesUndone().
    const Move& moveAt(std::size_t index) const noexcept { return moves_[index]; }
    /// The last move made, if any.
    const Move* lastMove() const noexcept { return made_ == 0 ? nullptr : &moves_[made_ - 1]; }
    /// The move `redo` would make again, if any.
    const Move* nextRedo() const noexcept { return made_ == moves_.size() ? nullptr : &moves_[made_]; }

    /// Takes back the last `count` moves and returns the game as it stood before the first of them; with
    /// a count of 0 or more than `movesMade()`, takes back nothing and returns null.
    const Game* takeBack(std::size_t count) noexcept;

  private:
    std::vector<Move> moves_;
    std::size_t made_ = 0;
};

}  // namespace game
