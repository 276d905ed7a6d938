// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window and the reference model side by side: the same game started and the same clicks in both.
#pragma once

#include "reference_model.h"

namespace window {
class GameWindow;
}

namespace window_model {

/// The model of a game as the window starts it: the board empty, Yellow to move.
ReferenceModel startedGame();

/// The cell in (row, column) of the 12 x 12 grid, as the window numbers its cells.
constexpr int cellAt(int row, int column) {
    return 12 * row + column;
}

/// A click on cell `i` (0 to 143) in the model, then the left click on its centre in the window.
void click(window::GameWindow& form, ReferenceModel& model, int i);

}  // namespace window_model
