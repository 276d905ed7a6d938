// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words the window uses for cells, sides and what they hold, in one place, in the desktop's language
// (translation context "Texts").
#pragma once

#include <QString>
#include <optional>

#include "engine/budget.h"
#include "game/board.h"
#include "game/outcome.h"

namespace play {
struct PlayOptions;
}

namespace window::texts {

/// Where a cell is: "row 3, column 4" (rows and columns counted from 1 at the top left of the board).
QString cellName(game::CellIndex cell);
/// What a cell holds: "empty", "yellow spider" or "red spider".
QString contentName(game::CellContent content);
/// A cell's accessible name, where it is and what it holds: "row 3, column 4, red spider".
QString cellDescription(game::CellIndex cell, game::CellContent content);
/// "Yellow" or "Red".
QString sideName(game::Side side);

/// Two sentences one after the other: "First. Second." (in some languages without the space).
QString sentences(const QString& first, const QString& second);

/// The program's name as people see it: "Varnokel".
QString applicationName();
/// A strength as people name it: "Easy", "Medium" or "Hard".
QString levelName(engine::Level level);
/// Who plays from the next game on: "From the next game on, the computer plays Red at Hard."
QString nextGameChoice(const play::PlayOptions& options);
/// The line under the result: both scores, the winner's first, and against the computer who won, e.g.
/// "Red 63 : Yellow 37. The computer (Hard) wins." or "Yellow 55 : Red 45. You win against the computer
/// (Easy)." computerSide: the side the computer played, if it played.
QString resultLine(game::Outcome outcome, int yellowScore, int redScore,
                   std::optional<game::Side> computerSide, engine::Level level);

/// The result box: its prompt and its title, the game's own words for a result in the desktop's language.
QString resultPrompt(game::Outcome outcome);
QString resultTitle(game::Outcome outcome);
/// The accessible name of the spider that shows who is next: "next to move: yellow spider".
QString nextToMoveName(game::Side side);

/// The texts of game records: file dialogs' titles and filters, and what went wrong.
QString saveGameTitle();
QString openGameTitle();
QString recordFilesName();
QString allFilesName();
/// "The game could not be saved to FILE: WHY"
QString cannotSave(const QString& path, const QString& why);
/// "FILE could not be opened as a game: WHY"
QString cannotOpen(const QString& path, const QString& why);
/// "The clipboard holds no game: WHY"
QString cannotPaste(const QString& why);
/// Why moves that read well cannot be played.
QString illegalMoves();
/// The question before a game under way that was not saved is replaced.
QString replaceGameQuestion();
QString replaceGameDetail();
QString keepGameButton();
QString replaceGameButton();

/// The move list: its name, its first line, and a move's line, e.g. "12. Red e5 (turned 3)".
QString moveListName();
/// What holds the form and the move list beside it, to assistive tools.
QString formAndMovesName();
QString startLine();
QString moveLine(int number, game::Side mover, const QString& coordinate, int turned);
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
