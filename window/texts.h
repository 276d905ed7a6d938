// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words the window uses for cells, sides and what they hold, in one place.
#pragma once

#include <QString>

#include "game/board.h"

namespace window::texts {

/// Where a cell is: "row 3, column 4" (rows and columns counted from 1 at the top left of the board).
QString cellName(game::CellIndex cell);
/// What a cell holds: "empty", "yellow spider" or "red spider".
QString contentName(game::CellContent content);
/// A cell's accessible name, where it is and what it holds: "row 3, column 4, red spider".
QString cellDescription(game::CellIndex cell, game::CellContent content);
/// "Yellow" or "Red".
QString sideName(game::Side side);

}  // namespace window::texts
