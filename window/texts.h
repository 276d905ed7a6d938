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

/// What a mark on a cell says, as the cell's accessible description: "last move", "turned by the last move",
/// "suggested move".
QString lastMoveDescription();
QString turnedDescription();
QString suggestionDescription();
/// The accessible names of the last move's mark and of the suggestion's, given where the cell is (as
/// cellName gives it): "last move: row 3, column 4", "suggested move: row 3, column 4".
QString lastMoveMarkName(const QString& cellName);
QString suggestionMarkName(const QString& cellName);

/// The accessible names of the score labels, given what a label shows: "yellow score: 12".
QString yellowScoreName(const QString& shown);
QString redScoreName(const QString& shown);

}  // namespace window::texts
