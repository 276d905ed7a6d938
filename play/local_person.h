// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The person at this window: a click, a key on the board or an assistive tool's action is their move.
#pragma once

#include "play/player.h"

namespace play {

/// The person (or, in a game of two, the people) at this window. Whatever way they choose a cell, the
/// window passes it to `choose()`; whether it is their turn is for the owner of the game to judge.
class LocalPerson : public Player {
    Q_OBJECT

  public:
    using Player::Player;

    Kind kind() const override { return Kind::Person; }
    void beginTurn(const game::Game&) override {}
    void endTurn() override {}

    /// The person puts a spider on `cell`.
    void choose(game::CellIndex cell) { emit moveChosen(cell); }
};

}  // namespace play
