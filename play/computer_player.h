// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The computer as a player: it thinks on the search worker and answers no sooner than its reply delay.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/budget.h"
#include "play/player.h"

namespace play {

class SearchWorker;

/// Plays one side at a strength. Its turn asks the search worker from the next turn of the event loop (so
/// whoever began the turn is done first, and nothing of the engine is made before the program runs), and
/// its move comes no sooner than the reply delay after the turn began, so that a person sees both moves.
class ComputerPlayer : public Player {
    Q_OBJECT

  public:
    /// worker: where it thinks; it outlives the player.
    explicit ComputerPlayer(SearchWorker& worker, QObject* parent = nullptr);
    ~ComputerPlayer() override;

    Kind kind() const override { return Kind::Computer; }
    void beginTurn(const game::Game& game) override;
    void endTurn() override;

    engine::Level level() const { return m_level; }
    void setLevel(engine::Level level) { m_level = level; }
    /// Fixes the slips of Easy and Medium (see engine::Engine::play).
    void setSeed(std::uint32_t seed) { m_seed = seed; }
    /// When set, the computer plays at full strength within `budget` whatever the level (reproducible tests
    /// and measurements).
    void setBudget(std::optional<engine::Budget> budget) { m_budget = budget; }
    /// The least time from the beginning of a turn to the move (0.5 s unless set).
    void setReplyDelay(std::chrono::milliseconds delay) { m_replyDelay = delay; }

    /// True from the beginning of a turn until its move is chosen or the turn ends: it thinks, or its move
    /// waits for the reply delay.
    bool inTurn() const { return m_inTurn; }
    /// True while the worker has its question: from the turn's first event-loop pass until the answer.
    bool thinking() const;

  private:
    void ask();
    void answered(game::CellIndex move);
    void deliver();

    SearchWorker& m_worker;
    engine::Level m_level = engine::Level::Medium;
    std::uint32_t m_seed = 0;
    std::optional<engine::Budget> m_budget;
    std::chrono::milliseconds m_replyDelay{500};

    bool m_inTurn = false;
    const game::Game* m_game = nullptr;     // the game of the turn, valid while in turn
    std::optional<game::CellIndex> m_move;  // found, waiting for the delay
    QTimer m_askTimer;
    QTimer m_replyTimer;
    QElapsedTimer m_sinceTurn;
};

}  // namespace play
