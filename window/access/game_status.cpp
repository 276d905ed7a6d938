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

// Counts are said as English reads them with no translation loaded: none, one, and the plural (%n, counted
// by each language's own plural forms) for two and more.

QString toMove(game::Side side) {
    return side == game::Side::Yellow ? GameStatus::tr("Yellow to move.") : GameStatus::tr("Red to move.");
}

QString gameOver(game::Outcome outcome, int yellowScore, int redScore) {
    const QString sentence =
        outcome == game::Outcome::Draw         ? GameStatus::tr("Game over: Yellow %1, Red %2, a draw.")
        : outcome == game::Outcome::YellowWins ? GameStatus::tr("Game over: Yellow %1, Red %2, Yellow wins.")
                                               : GameStatus::tr("Game over: Yellow %1, Red %2, Red wins.");
    return sentence.arg(QString::number(yellowScore), QString::number(redScore));
}

// What a move did: "Yellow at row 3, column 4 turned 2 red spiders." The spiders turned are the other side's.
QString moveDone(game::Side mover, const QString& cell, int turned) {
    if (mover == game::Side::Yellow) {
        if (turned == 0) {
            return GameStatus::tr("Yellow at %1 turned no red spiders.").arg(cell);
        }
        if (turned == 1) {
            return GameStatus::tr("Yellow at %1 turned 1 red spider.").arg(cell);
        }
        return GameStatus::tr("Yellow at %1 turned %n red spiders.", nullptr, turned).arg(cell);
    }
    if (turned == 0) {
        return GameStatus::tr("Red at %1 turned no yellow spiders.").arg(cell);
    }
    if (turned == 1) {
        return GameStatus::tr("Red at %1 turned 1 yellow spider.").arg(cell);
    }
    return GameStatus::tr("Red at %1 turned %n yellow spiders.", nullptr, turned).arg(cell);
}

QString movesMade(int moves) {
    if (moves == 0) {
        return GameStatus::tr("No moves made.");
    }
    if (moves == 1) {
        return GameStatus::tr("1 move made.");
    }
    return GameStatus::tr("%n moves made.", nullptr, moves);
}

}  // namespace

GameStatus::GameStatus(const game::Game& game, QObject* parent)
    : QObject(parent), m_game(game), m_text(toMove(game.sideToMove())) {}

QString GameStatus::moveSentence(game::Side mover, game::CellIndex cell, int turned, game::Side next,
                                 std::optional<game::Outcome> outcome, int yellowScore, int redScore) {
    return texts::sentences(moveDone(mover, texts::cellName(cell), turned),
                            outcome ? gameOver(*outcome, yellowScore, redScore) : toMove(next));
}

void GameStatus::moveMade(game::CellIndex cell, game::Side mover, const game::Changes& changes) {
    // The played cell comes first among the changed cells; the others are the turned spiders.
    const int turned = std::max(0, static_cast<int>(changes.cells().size()) - 1);
    setText(moveSentence(mover, cell, turned, m_game.sideToMove(), changes.outcome, m_game.yellowScore(),
                         m_game.redScore()));
}

void GameStatus::gameStarted() {
    setText(texts::sentences(tr("New game."), toMove(m_game.sideToMove())));
}

QString GameStatus::positionSentence(int moves, game::Side next, int yellowScore, int redScore) {
    const QString made = movesMade(moves);
    if (moves < game::kPlayableCount) {
        return texts::sentences(made, toMove(next));
    }
    const game::Outcome outcome = yellowScore == redScore  ? game::Outcome::Draw
                                  : yellowScore > redScore ? game::Outcome::YellowWins
                                                           : game::Outcome::RedWins;
    return texts::sentences(made, gameOver(outcome, yellowScore, redScore));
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
