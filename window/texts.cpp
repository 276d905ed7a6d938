// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words the window uses for cells, sides and what they hold, in one place.
#include "window/texts.h"

#include "play/play_options.h"

namespace window::texts {

QString cellName(game::CellIndex cell) {
    return QStringLiteral("row %1, column %2")
        .arg(QString::number(game::rowOf(cell)), QString::number(game::columnOf(cell)));
}

QString contentName(game::CellContent content) {
    switch (content) {
        case game::CellContent::Yellow:
            return QStringLiteral("yellow spider");
        case game::CellContent::Red:
            return QStringLiteral("red spider");
        case game::CellContent::Empty:
            break;
    }
    return QStringLiteral("empty");
}

QString cellDescription(game::CellIndex cell, game::CellContent content) {
    // One pass over the pattern: each chained arg() would copy the whole text again.
    return QStringLiteral("row %1, column %2, %3")
        .arg(QString::number(game::rowOf(cell)), QString::number(game::columnOf(cell)), contentName(content));
}

QString sideName(game::Side side) {
    return side == game::Side::Yellow ? QStringLiteral("Yellow") : QStringLiteral("Red");
}

QString applicationName() {
    return QStringLiteral("Varnokel");
}

QString levelName(engine::Level level) {
    switch (level) {
        case engine::Level::Easy:
            return QStringLiteral("Easy");
        case engine::Level::Medium:
            return QStringLiteral("Medium");
        case engine::Level::Hard:
            break;
    }
    return QStringLiteral("Hard");
}

QString nextGameChoice(const play::PlayOptions& options) {
    switch (options.opponent) {
        case play::Opponent::ComputerRed:
            return QStringLiteral("From the next game on, the computer plays Red at %1.")
                .arg(levelName(options.level));
        case play::Opponent::ComputerYellow:
            return QStringLiteral("From the next game on, the computer plays Yellow at %1 and moves first.")
                .arg(levelName(options.level));
        case play::Opponent::Person:
            break;
    }
    return QStringLiteral("From the next game on, two people play at this window.");
}

QString resultLine(game::Outcome outcome, int yellowScore, int redScore,
                   std::optional<game::Side> computerSide, engine::Level level) {
    const QString scores = outcome == game::Outcome::RedWins
                               ? QStringLiteral("Red %1 : Yellow %2.").arg(redScore).arg(yellowScore)
                               : QStringLiteral("Yellow %1 : Red %2.").arg(yellowScore).arg(redScore);
    if (!computerSide) {
        return scores;
    }
    if (outcome == game::Outcome::Draw) {
        return QStringLiteral("%1 A draw against the computer (%2).").arg(scores, levelName(level));
    }
    const bool computerWon = (outcome == game::Outcome::RedWins) == (*computerSide == game::Side::Red);
    return computerWon
               ? QStringLiteral("%1 The computer (%2) wins.").arg(scores, levelName(level))
               : QStringLiteral("%1 You win against the computer (%2).").arg(scores, levelName(level));
}

QString saveGameTitle() {
    return QStringLiteral("Save Game");
}

QString openGameTitle() {
    return QStringLiteral("Open Game");
}

QString recordFilesName() {
    return QStringLiteral("Varnokel games");
}

QString allFilesName() {
    return QStringLiteral("All files");
}

QString cannotSave(const QString& path, const QString& why) {
    return QStringLiteral("The game could not be saved to %1: %2. It is still here, as it was.")
        .arg(path, why);
}

QString cannotOpen(const QString& path, const QString& why) {
    return QStringLiteral("%1 could not be opened as a game: %2. The game on the board is as it was.")
        .arg(path, why);
}

QString cannotPaste(const QString& why) {
    return QStringLiteral("The clipboard holds no game to play: %1. The game on the board is as it was.")
        .arg(why);
}

QString illegalMoves() {
    return QStringLiteral("its moves cannot be played");
}

QString replaceGameQuestion() {
    return QStringLiteral("Replace the game in progress?");
}

QString replaceGameDetail() {
    return QStringLiteral(
        "The game on the board has not been saved; it is lost when another takes its place.");
}

QString keepGameButton() {
    return QStringLiteral("&Keep This Game");
}

QString replaceGameButton() {
    return QStringLiteral("&Replace It");
}

QString moveListName() {
    return QStringLiteral("Moves");
}

QString formAndMovesName() {
    return QStringLiteral("Game and moves");
}

QString startLine() {
    return QStringLiteral("Start");
}

QString moveLine(int number, game::Side mover, const QString& coordinate, int turned) {
    return QStringLiteral("%1. %2 %3 (turned %4)")
        .arg(QString::number(number), sideName(mover), coordinate, QString::number(turned));
}

QString lastMoveDescription() {
    return QStringLiteral("last move");
}

QString turnedDescription() {
    return QStringLiteral("turned by the last move");
}

QString suggestionDescription() {
    return QStringLiteral("suggested move");
}

QString lastMoveMarkName(const QString& cellName) {
    return QStringLiteral("last move: %1").arg(cellName);
}

QString suggestionMarkName(const QString& cellName) {
    return QStringLiteral("suggested move: %1").arg(cellName);
}

QString yellowScoreName(const QString& shown) {
    return QStringLiteral("yellow score: %1").arg(shown);
}

QString redScoreName(const QString& shown) {
    return QStringLiteral("red score: %1").arg(shown);
}

}  // namespace window::texts
