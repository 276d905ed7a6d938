// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Compares the rules library's game with the plain-array model, for the tests, the long play and fuzzing.
#pragma once

#include <optional>
#include <string>

#include "game/game.h"
#include "reference_model.h"

/// Empty when `rules` and `model` agree on every cell, cursor, the turn, the move counter, the indicator and
/// both score captions; otherwise a description of the first difference, with the model's board.
std::string rulesDifference(const game::Game& rules, const ReferenceModel& model);

/// The model's letter for a result: 'R', 'Y', 'D', or '-' for none.
char winnerLetter(const std::optional<game::Outcome>& outcome);

/// Applies one event to both, the index as the window would pass it (any 16-bit value, the ring and values
/// outside the grid included); returns what differs afterwards, the announced result included.
std::string clickBoth(game::Game& rules, ReferenceModel& model, game::CellIndex i);
std::string moveOverBoth(game::Game& rules, ReferenceModel& model, game::CellIndex i);
