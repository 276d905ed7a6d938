// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words of the analysis window, translated in the context "Analysis".
#pragma once

#include <QString>

#include "game/board.h"

namespace window::analysis {

/// The window's title: "Game Analysis".
QString analysisTitle();
/// Over the progress bar, and the progress bar's own text: "Analysing the game...", "12 of 61 positions".
QString analysingText();
QString progressFormat();
QString cancelText();

/// One of a side's costliest moves, e.g. "move 61, Yellow at row 4, column 7: cost 6 spiders; best was
/// row 2, column 3". number: the move's number, 1 for the first; cost: at least 1.
QString costlyMoveLine(int number, game::Side mover, game::CellIndex cell, int cost, game::CellIndex best);
/// In place of a side's costly moves when none cost it anything: "Yellow made no costly move".
QString noCostlyMove(game::Side side);
/// The list's name and the title above it: "Costliest moves".
QString costlyMovesTitle();

/// The summary: how the game ended (or, when its line is not played to the end, what Yellow can expect with
/// best play from its last position: `yellowLead`) and from which move on every value is exact.
/// exactFrom: the move number from which on each value is exact; 1 for all of them, 0 for none.
QString summary(bool ended, int yellowLead, int exactFrom);
QString cancelledText();
QString changedText();
QString failedText();
/// Shown over a finished analysis once the game's line is no longer the one analysed.
QString staleText();

/// The plot to assistive tools: "Yellow's expected margin after each move", and e.g. "61 moves; 12 exact
/// points; highest +8 after move 20, lowest -6 after move 61. The list of costliest moves names the worst
/// moves."
QString plotName();
QString plotDescription(int moves, int exactPoints, int highest, int highestMove, int lowest, int lowestMove);
/// The legend's entries.
QString exactLegend();
QString estimateLegend();
QString costlyLegend();
/// The point shown as current: "After move 61 (Yellow at row 4, column 7): Yellow +6, exact".
QString pointLine(int number, game::Side mover, game::CellIndex cell, int yellowAfter, bool exact);
/// A margin as the plot's axis writes it: "+6", "0", "-4".
QString signedNumber(int value);

}  // namespace window::analysis
