// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The computer as a player: it thinks on the search worker and answers no sooner than its reply delay.
#include "play/computer_player.h"

#include <algorithm>

#include "engine/position.h"
#include "game/game.h"
#include "play/search_worker.h"

namespace play {

ComputerPlayer::ComputerPlayer(SearchWorker& worker, QObject* parent) : Player(parent), m_worker(worker) {
    m_askTimer.setSingleShot(true);
    m_askTimer.setInterval(0);
    connect(&m_askTimer, &QTimer::timeout, this, &ComputerPlayer::ask);
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &ComputerPlayer::deliver);
}

ComputerPlayer::~ComputerPlayer() {
    // The callback given to the worker captures this object, and the worker outlives it, so the
    // question must be withdrawn here.
    m_worker.withdraw(this);
}

void ComputerPlayer::beginTurn(const game::Game& game) {
    // Clears the timers, question and move left from an earlier turn. It must run first, since it
    // also resets the two fields set next.
    endTurn();
    m_inTurn = true;
    m_game = &game;
    m_sinceTurn.start();
    m_askTimer.start();
}

void ComputerPlayer::endTurn() {
    m_inTurn = false;
    m_game = nullptr;
    m_move.reset();
    m_askTimer.stop();
    m_replyTimer.stop();
    m_worker.withdraw(this);
}

bool ComputerPlayer::thinking() const {
    return m_worker.pending(this);
}

void ComputerPlayer::ask() {
    if (!m_inTurn || m_game == nullptr) {
        return;
    }
    SearchWorker::Question question;
    // The position is built only now, so the caller's game must stay alive after beginTurn
    // returns.
    question.position = engine::Position::fromGame(*m_game);
    question.level = m_level;
    question.seed = m_seed;
    question.budget = m_budget;
    m_worker.ask(this, question, [this](const engine::SearchResult& result) { answered(result.move); });
}

void ComputerPlayer::answered(game::CellIndex move) {
    if (!m_inTurn || move < 0) {
        return;
    }
    m_move = move;
    const auto elapsed = std::chrono::milliseconds(m_sinceTurn.elapsed());
    // Thinking time counts towards the delay: with 500 ms, an answer after 180 ms waits 320 more,
    // while one after 700 ms gives -200, raised to 0.
    m_replyTimer.start(std::max(std::chrono::milliseconds(0), m_replyDelay - elapsed));
}

void ComputerPlayer::deliver() {
    if (!m_inTurn || !m_move) {
        return;
    }
    const game::CellIndex move = *m_move;
    // The turn is closed before the signal, because a directly connected slot may call beginTurn,
    // and clearing afterwards would wipe the new turn.
    m_inTurn = false;
    m_game = nullptr;
    m_move.reset();
    emit moveChosen(move);
}

}  // namespace play
