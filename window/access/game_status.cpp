// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's state in one short sentence, for screen readers: what the last move did and who is next.
#include "window/access/game_status.h"

#include <QAccessible>
#include <algorithm>

#include "game/game.h"
#include "window/texts.h"

namespace window {
namespace {

QString spiders(int count, game::Side side) {
    const QString colour = side == game::Side::Yellow ? QStringLiteral("yellow") : QStringLiteral("red");
    if (count == 0) {
        return QStringLiteral("no %1 spiders").arg(colour);
    }
    return QStringLiteral("%1 %2 %3").arg(count).arg(colour, count == 1 ? "spider" : "spiders");
}

QString toMove(game::Side side) {
    return QStringLiteral("%1 to move.").arg(texts::sideName(side));
}

QString gameOver(game::Outcome outcome, int yellowScore, int redScore) {
    const QString result = outcome == game::Outcome::Draw         ? QStringLiteral("a draw")
                           : outcome == game::Outcome::YellowWins ? QStringLiteral("Yellow wins")
                                                                  : QStringLiteral("Red wins");
    return QStringLiteral("Game over: Yellow %1, Red %2, %3.").arg(yellowScore).arg(redScore).arg(result);
}

}  // namespace

GameStatus::GameStatus(const game::Game& game, QObject* parent)
    : QObject(parent), m_game(game), m_text(toMove(game.sideToMove())) {}

QString GameStatus::moveSentence(game::Side mover, game::CellIndex cell, int turned, game::Side next,
                                 std::optional<game::Outcome> outcome, int yellowScore, int redScore) {
    const QString move =
        QStringLiteral("%1 at %2 turned %3.")
            .arg(texts::sideName(mover), texts::cellName(cell), spiders(turned, game::opponent(mover)));
    return QStringLiteral("%1 %2").arg(move,
                                       outcome ? gameOver(*outcome, yellowScore, redScore) : toMove(next));
}

void GameStatus::moveMade(game::CellIndex cell, game::Side mover, const game::Changes& changes) {
    // The played cell comes first among the changed cells; the others are the turned spiders.
    const int turned = std::max(0, static_cast<int>(changes.cells().size()) - 1);
    setText(moveSentence(mover, cell, turned, m_game.sideToMove(), changes.outcome, m_game.yellowScore(),
                         m_game.redScore()));
}

void GameStatus::gameStarted() {
    setText(QStringLiteral("New game. %1").arg(toMove(m_game.sideToMove())));
}

QString GameStatus::positionSentence(int moves, game::Side next, int yellowScore, int redScore) {
    const QString made = moves == 0   ? QStringLiteral("No moves made.")
                         : moves == 1 ? QStringLiteral("1 move made.")
                                      : QStringLiteral("%1 moves made.").arg(moves);
    if (moves < game::kPlayableCount) {
        return QStringLiteral("%1 %2").arg(made, toMove(next));
    }
    const game::Outcome outcome = yellowScore == redScore  ? game::Outcome::Draw
                                  : yellowScore > redScore ? game::Outcome::YellowWins
                                                           : game::Outcome::RedWins;
    return QStringLiteral("%1 %2").arg(made, gameOver(outcome, yellowScore, redScore));
}

void GameStatus::gameShown() {
    setText(
        positionSentence(m_game.moveCounter(), m_game.sideToMove(), m_game.yellowScore(), m_game.redScore()));
}

void GameStatus::setText(const QString& text) {
    // A screen reader speaks a changed name or description; the same sentence twice is still news (two new
    // games in a row), so the events go out even when the text stays.
    m_text = text;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    emit textChanged(text);
}

}  // namespace window
