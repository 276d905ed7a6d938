// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's state in one short sentence, for screen readers: what the last move did and who is next.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "game/board.h"
#include "game/changes.h"

namespace game {
class Game;
}

namespace window {

/// An object that is never drawn: it holds one sentence about the game, which assistive tools read as the
/// window's status and hear again whenever it changes ("Yellow at row 3, column 4 turned 2 red spiders. Red
/// to move."). It follows the window's moves, new games and games shown anew.
class GameStatus : public QObject {
    Q_OBJECT

  public:
    /// game: the rules whose moves are reported; it outlives this object.
    GameStatus(const game::Game& game, QObject* parent);

    /// The sentence; "Yellow to move." before the first move.
    const QString& text() const { return m_text; }

    /// What a move said in words. turned: how many spiders changed colour; next: the side to move now;
    /// outcome, with both scores, once the move has filled the board.
    static QString moveSentence(game::Side mover, game::CellIndex cell, int turned, game::Side next,
                                std::optional<game::Outcome> outcome, int yellowScore, int redScore);

    /// A move was made (see play::GameController::moveMade).
    void moveMade(game::CellIndex cell, game::Side mover, const game::Changes& changes);
    /// A new game started.
    void gameStarted();
    /// A whole game is shown anew, after moves were taken back (see
    /// play::GameController::positionRestored).
    void gameShown();

    /// Where a game stands that is shown anew: how many moves it has and who is next, or its result.
    static QString positionSentence(int moves, game::Side next, int yellowScore, int redScore);

  signals:
    /// The sentence changed to `text`; assistive tools have been told.
    void textChanged(const QString& text);

  private:
    void setText(const QString& text);

    const game::Game& m_game;
    QString m_text;
};

}  // namespace window
