// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The analysis of a game's line on a thread of its own: every position's value, and what each move made of
// it, handed back on the owner's thread.
#pragma once

#include <QObject>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/game_analysis.h"
#include "engine/position.h"
#include "game/board.h"

namespace play {

class GameController;

/// Every position of the controller's line, from the start to the end of the line (the moves taken back
/// included), as the engine searches them: one more than `controller.lineLength()`.
std::vector<engine::Position> linePositions(const GameController& controller);

/// The indices into `figures` of the `count` moves of `side` that cost it most, costliest first (an earlier
/// move first where two cost the same). Only known moves that cost at least one spider count.
std::vector<std::size_t> costliestMoves(const std::vector<engine::MoveFigures>& figures, game::Side side,
                                        std::size_t count = 3);

/// The first move (its index into `figures`) from which the value after every move is exact; none
/// (`figures.size()`) when the value after the last move is not.
std::size_t firstOfExactRun(const std::vector<engine::MoveFigures>& figures);

/// Analyses a list of positions (typically `linePositions`) with engine::analyseGame on a thread of its own,
/// once: `start()` begins, and exactly one of finished, cancelled and failed ends it. Every signal is
/// emitted on this object's thread. `cancel()` ends the analysis at once; destroying the object mid-run
/// cancels it and waits for its thread, which takes about as long as a worker needs to notice (a fraction
/// of a millisecond of search), and emits nothing more.
class GameAnalysis : public QObject {
    Q_OBJECT

  public:
    enum class State { Idle, Running, Finished, Cancelled, Failed };

    /// Hard's node budget, every position of 16 empty cells or fewer solved exactly, on every core but one
    /// (at least one).
    static engine::AnalysisOptions defaultOptions();

    explicit GameAnalysis(std::vector<engine::Position> positions, QObject* parent = nullptr);
    /// Cancels a running analysis and waits for its thread.
    ~GameAnalysis() override;

    GameAnalysis(const GameAnalysis&) = delete;
    GameAnalysis& operator=(const GameAnalysis&) = delete;

    /// Begins the analysis with `options` (their cancel flag and progress callback are this object's own).
    /// Only once, from Idle; later calls do nothing.
    void start(const engine::AnalysisOptions& options = defaultOptions());
    /// Ends a running analysis at once: no progress is reported after this call, and cancelled follows.
    /// Does nothing unless the analysis runs.
    void cancel();

    State state() const { return m_state; }
    bool running() const { return m_state == State::Running; }
    const std::vector<engine::Position>& positions() const { return m_positions; }
    /// What finished reported; empty before.
    const std::vector<engine::PositionValue>& values() const { return m_values; }
    const std::vector<engine::MoveFigures>& figures() const { return m_figures; }

  signals:
    /// `done` of the `total` positions are finished; emitted now and then while the analysis runs, `done`
    /// never smaller than the time before.
    void progress(int done, int total);
    /// Every position is analysed: the values of `positions()` in their order and the figures of their moves.
    void finished(const std::vector<engine::PositionValue>& values,
                  const std::vector<engine::MoveFigures>& figures);
    /// The analysis ended at `cancel()`.
    void cancelled();
    /// The analysis could not be made: no memory for the workers' tables, or no thread.
    void failed();

  protected:
    bool event(QEvent* event) override;

  private:
    void run(engine::AnalysisOptions options) noexcept;  // on the analysis thread
    void post() noexcept;                                // on the analysis thread
    void end();

    const std::vector<engine::Position> m_positions;
    State m_state = State::Idle;
    int m_reported = 0;
    std::vector<engine::PositionValue> m_values;
    std::vector<engine::MoveFigures> m_figures;

    std::atomic<bool> m_cancel{false};
    std::atomic<std::size_t> m_done{0};       // positions finished, as the analysis thread counts them
    std::atomic<bool> m_eventPending{false};  // an event is on its way to this object's thread
    std::mutex m_mutex;                       // guards what follows
    bool m_ended = false;                     // the analysis thread has ended its work
    bool m_error = false;
    std::vector<engine::PositionValue> m_result;
    std::thread m_thread;
};

}  // namespace play
