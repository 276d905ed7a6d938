// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A player whose moves the test makes by hand, standing for a player elsewhere.
#pragma once

#include <vector>

#include "play/player.h"

/// Answers only when the test says so, and remembers the turns it was given and ended; one that is never
/// told to move is a player that never answers.
class HandPlayer : public play::Player {
  public:
    Kind kind() const override { return Kind::Remote; }
    void beginTurn(const game::Game&) override { ++turnsBegun; }
    void endTurn() override { ++turnsEnded; }

    /// The player chooses `cell`.
    void move(game::CellIndex cell) { emit moveChosen(cell); }

    int turnsBegun = 0;
    int turnsEnded = 0;
};
