// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// One side's player, as the owner of a game sees it: asked to move, it answers with a cell.
#pragma once

#include <QObject>

#include "game/board.h"

namespace game {
class Game;
}

namespace play {

/// Whoever plays one side: a person at this window, the computer, later a player on another machine. The
/// owner of the game asks it to move with `beginTurn()` and takes its move from `moveChosen`; every player's
/// move takes that one road. One player may play both sides (two people at one window).
class Player : public QObject {
    Q_OBJECT

  public:
    enum class Kind {
        Person,    ///< a person at this window: the mouse, the keys and assistive tools are three ways of one
        Computer,  ///< the computer, thinking on a thread of its own
        Remote,    ///< a player elsewhere, whose moves arrive from outside
    };

    using QObject::QObject;

    virtual Kind kind() const = 0;

    /// It is this player's turn in `game`, which stays valid until the turn ends. The player may answer with
    /// `moveChosen` at any later time, or never.
    virtual void beginTurn(const game::Game& game) = 0;
    /// The turn last begun ends without the player's move being wanted any more (a new game, a take-back, a
    /// change of player, closing). A move chosen after this is not taken.
    virtual void endTurn() = 0;

  signals:
    /// The player puts its spider on `cell`. The owner decides whether the move is taken: only in the
    /// player's own turn, on an empty playable cell.
    void moveChosen(game::CellIndex cell);
};

}  // namespace play
