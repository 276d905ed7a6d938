// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words the window uses for cells, sides and what they hold, in one place, in the desktop's language.
#include "window/texts.h"

#include <QCoreApplication>

#include "play/play_options.h"

namespace window::texts {

QString cellName(game::CellIndex cell) {
    return QCoreApplication::translate("Texts", "row %1, column %2")
        .arg(QString::number(game::rowOf(cell)), QString::number(game::columnOf(cell)));
}

QString contentName(game::CellContent content) {
    switch (content) {
        case game::CellContent::Yellow:
            return QCoreApplication::translate("Texts", "yellow spider");
        case game::CellContent::Red:
            return QCoreApplication::translate("Texts", "red spider");
        case game::CellContent::Empty:
            break;
    }
    return QCoreApplication::translate("Texts", "empty");
}

QString cellDescription(game::CellIndex cell, game::CellContent content) {
    // One pass over the pattern: each chained arg() would copy the whole text again.
    return QCoreApplication::translate("Texts", "row %1, column %2, %3")
        .arg(QString::number(game::rowOf(cell)), QString::number(game::columnOf(cell)), contentName(content));
}

QString sideName(game::Side side) {
    //: A side of the game, as in "Yellow to move".
    return side == game::Side::Yellow ? QCoreApplication::translate("Texts", "Yellow")
                                      //: A side of the game, as in "Red to move".
                                      : QCoreApplication::translate("Texts", "Red");
}

QString sentences(const QString& first, const QString& second) {
    //: Two sentences one after the other; a language that writes none between sentences leaves out the space.
    return QCoreApplication::translate("Texts", "%1 %2", "two sentences").arg(first, second);
}

QString applicationName() {
    return QStringLiteral("Varnokel");  // a name: the same in every language
}

QString levelName(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return QCoreApplication::translate("Texts", "Easy");
        case engine::Level::Medium:
            return QCoreApplication::translate("Texts", "Medium");
        case engine::Level::Hard:
            break;
    }
    return QCoreApplication::translate("Texts", "Hard");
}

QString nextGameChoice(const play::PlayOptions& options) {
    switch (options.opponent) {
        case play::Opponent::ComputerRed:
            return QCoreApplication::translate("Texts",
                                               "From the next game on, the computer plays Red at %1.")
                .arg(levelName(options.level));
        case play::Opponent::ComputerYellow:
            return QCoreApplication::translate(
                       "Texts", "From the next game on, the computer plays Yellow at %1 and moves first.")
                .arg(levelName(options.level));
        case play::Opponent::Person:
            break;
    }
    return QCoreApplication::translate("Texts", "From the next game on, two people play at this window.");
}

QString resultLine(game::Outcome outcome, int yellowScore, int redScore,
                   std::optional<game::Side> computerSide, engine::Level level) {
    const QString scores =
        outcome == game::Outcome::RedWins
            ? QCoreApplication::translate("Texts", "Red %1 : Yellow %2.").arg(redScore).arg(yellowScore)
            : QCoreApplication::translate("Texts", "Yellow %1 : Red %2.").arg(yellowScore).arg(redScore);
    if (!computerSide) {
        return scores;
    }
    if (outcome == game::Outcome::Draw) {
        return QCoreApplication::translate("Texts", "%1 A draw against the computer (%2).")
            .arg(scores, levelName(level));
    }
    const bool computerWon = (outcome == game::Outcome::RedWins) == (*computerSide == game::Side::Red);
    return computerWon ? QCoreApplication::translate("Texts", "%1 The computer (%2) wins.")
                             .arg(scores, levelName(level))
                       : QCoreApplication::translate("Texts", "%1 You win against the computer (%2).")
                             .arg(scores, levelName(level));
}

QString resultPrompt(game::Outcome outcome) {
    switch (outcome) {
        case game::Outcome::RedWins:
            return QCoreApplication::translate("Texts", "WINNER:  The Red Spider !!!");
        case game::Outcome::YellowWins:
            return QCoreApplication::translate("Texts", "WINNER:  The Yellow Spider !!!");
        case game::Outcome::Draw:
            break;
    }
    return QCoreApplication::translate("Texts", "The Match is A DRAW !!!");
}

QString resultTitle(game::Outcome outcome) {
    switch (outcome) {
        case game::Outcome::RedWins:
        case game::Outcome::YellowWins:
            //: The title of the result box, its leading and trailing space included.
            return QCoreApplication::translate("Texts", " and the victorious winner is ... ");
        case game::Outcome::Draw:
            break;
    }
    //: The title of the result box when the game is drawn, its leading space included.
    return QCoreApplication::translate("Texts", " What an INCREDIBLE MATCH !!!");
}

QString nextToMoveName(game::Side side) {
    return QCoreApplication::translate("Texts", "next to move: %1")
        .arg(contentName(side == game::Side::Yellow ? game::CellContent::Yellow : game::CellContent::Red));
}

QString saveGameTitle() {
    return QCoreApplication::translate("Texts", "Save Game");
}

QString openGameTitle() {
    return QCoreApplication::translate("Texts", "Open Game");
}

QString recordFilesName() {
    return QCoreApplication::translate("Texts", "Varnokel games");
}

QString allFilesName() {
    return QCoreApplication::translate("Texts", "All files");
}

QString cannotSave(const QString& path, const QString& why) {
    return QCoreApplication::translate("Texts",
                                       "The game could not be saved to %1: %2. It is still here, as it was.")
        .arg(path, why);
}

QString cannotOpen(const QString& path, const QString& why) {
    return QCoreApplication::translate(
               "Texts", "%1 could not be opened as a game: %2. The game on the board is as it was.")
        .arg(path, why);
}

QString cannotPaste(const QString& why) {
    return QCoreApplication::translate(
               "Texts", "The clipboard holds no game to play: %1. The game on the board is as it was.")
        .arg(why);
}

QString illegalMoves() {
    return QCoreApplication::translate("Texts", "its moves cannot be played");
}

QString replaceGameQuestion() {
    return QCoreApplication::translate("Texts", "Replace the game in progress?");
}

QString replaceGameDetail() {
    return QCoreApplication::translate(
        "Texts", "The game on the board has not been saved; it is lost when another takes its place.");
}

QString keepGameButton() {
    return QCoreApplication::translate("Texts", "&Keep This Game");
}

QString replaceGameButton() {
    return QCoreApplication::translate("Texts", "&Replace It");
}

QString moveListName() {
    return QCoreApplication::translate("Texts", "Moves");
}

QString formAndMovesName() {
    return QCoreApplication::translate("Texts", "Game and moves");
}

QString startLine() {
    return QCoreApplication::translate("Texts", "Start");
}

QString moveLine(int number, game::Side mover, const QString& coordinate, int turned) {
    // %n is the count of spiders the move turned, 0 to 8.
    const QString line =
        mover == game::Side::Yellow
            //: A line of the move list: the move's number, where Yellow placed its spider ("e5"), and how
            //: many spiders that turned.
            ? QCoreApplication::translate("Texts", "%1. Yellow %2 (turned %n)", nullptr, turned)
            //: A line of the move list: the move's number, where Red placed its spider ("e5"), and how many
            //: spiders that turned.
            : QCoreApplication::translate("Texts", "%1. Red %2 (turned %n)", nullptr, turned);
    return line.arg(QString::number(number), coordinate);
}

QString lastMoveDescription() {
    return QCoreApplication::translate("Texts", "last move");
}

QString turnedDescription() {
    return QCoreApplication::translate("Texts", "turned by the last move");
}

QString suggestionDescription() {
    return QCoreApplication::translate("Texts", "suggested move");
}

QString lastMoveMarkName(const QString& cellName) {
    return QCoreApplication::translate("Texts", "last move: %1").arg(cellName);
}

QString suggestionMarkName(const QString& cellName) {
    return QCoreApplication::translate("Texts", "suggested move: %1").arg(cellName);
}

QString yellowScoreName(const QString& shown) {
    return QCoreApplication::translate("Texts", "yellow score: %1").arg(shown);
}

QString redScoreName(const QString& shown) {
    return QCoreApplication::translate("Texts", "red score: %1").arg(shown);
}

}  // namespace window::texts
