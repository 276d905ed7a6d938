// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The analysis of a game's line on a thread of its own: every position's value, and what each move made of
// it, handed back on the owner's thread.
#include "play/game_analysis.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <new>
#include <utility>

#include "play/game_controller.h"

namespace play {
namespace {

// The event that tells the owner's thread the analysis has news: progress, or its end. Registered at its
// first use, so that a program that never analyses pays nothing for it.
QEvent::Type newsEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

std::vector<engine::Position> linePositions(const GameController& controller) {
    const game::History& history = controller.history();
    const std::size_t length = controller.lineLength();
    std::vector<engine::Position> positions;
    positions.reserve(length + 1);
    positions.push_back(
        engine::Position::fromGame(length == 0 ? controller.game() : history.moveAt(0).before));
    for (std::size_t k = 0; k < length; ++k) {
        const game::CellIndex cell = history.moveAt(k).cell;
        if (!positions.back().isLegal(cell)) {
            break;
        }
        positions.push_back(positions.back().played(cell));
    }
    return positions;
}

std::vector<std::size_t> costliestMoves(const std::vector<engine::MoveFigures>& figures, game::Side side,
                                        std::size_t count) {
    std::vector<std::size_t> moves;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (figures[k].known && figures[k].mover == side && figures[k].cost > 0) {
            moves.push_back(k);
        }
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [&](std::size_t a, std::size_t b) { return figures[a].cost > figures[b].cost; });
    moves.resize(std::min(moves.size(), count));
    return moves;
}

std::size_t firstOfExactRun(const std::vector<engine::MoveFigures>& figures) {
    std::size_t first = figures.size();
    while (first > 0 && figures[first - 1].known && figures[first - 1].afterExact) {
        --first;
    }
    return first;
}

engine::AnalysisOptions GameAnalysis::defaultOptions() {
    engine::AnalysisOptions options;
    options.threads = std::max(1, QThread::idealThreadCount() - 1);
    options.nodes = engine::defaultBudget(engine::Level::Hard).nodes;
    options.solveFrom = engine::kHardSolveFrom;
    return options;
}

GameAnalysis::GameAnalysis(std::vector<engine::Position> positions, QObject* parent)
    : QObject(parent), m_positions(std::move(positions)) {}

GameAnalysis::~GameAnalysis() {
    m_cancel.store(true);
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // Any news still on its way is dropped with this object.
}

void GameAnalysis::start(const engine::AnalysisOptions& options) {
    if (m_state != State::Idle) {
        return;
    }
    m_state = State::Running;
    try {
        m_thread = std::thread(&GameAnalysis::run, this, options);
    } catch (...) {
        // No thread to be had (std::system_error), or no memory for its start.
        {
            const std::lock_guard lock(m_mutex);
            m_error = true;
            m_ended = true;
        }
        post();
    }
}

void GameAnalysis::cancel() {
    if (m_state == State::Running) {
        m_cancel.store(true);
    }
}

void GameAnalysis::run(engine::AnalysisOptions options) noexcept {
    std::vector<engine::PositionValue> values;
    bool error = false;
    try {
        options.cancel = &m_cancel;
        options.progress = [this](std::size_t, const engine::PositionValue&, std::size_t finished) {
            m_done.store(finished);
            post();
        };
        values = engine::analyseGame(m_positions, options);
    } catch (...) {
        // No memory for the workers' tables (the one exception analyseGame throws), or none for the
        // callback: either way there is no analysis.
        error = true;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_result = std::move(values);
        m_error = error;
        m_ended = true;
    }
    post();
}

// One event at a time on its way: the owner reads the latest news when it comes.
void GameAnalysis::post() noexcept {
    if (m_eventPending.exchange(true)) {
        return;
    }
    try {
        QCoreApplication::postEvent(this, new QEvent(newsEvent()));
    } catch (...) {
        m_eventPending.store(false);
    }
}

bool GameAnalysis::event(QEvent* event) {
    if (event->type() != newsEvent()) {
        return QObject::event(event);
    }
    m_eventPending.exchange(false);
    bool ended = false;
    {
        const std::lock_guard lock(m_mutex);
        ended = m_ended;
    }
    if (m_state != State::Running) {
        return true;
    }
    if (ended) {
        end();
    } else if (!m_cancel.load()) {
        const int done = static_cast<int>(m_done.load());
        if (done > m_reported) {
            m_reported = done;
            emit progress(done, static_cast<int>(m_positions.size()));
        }
    }
    return true;
}

void GameAnalysis::end() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
    bool error = false;
    std::vector<engine::PositionValue> values;
    {
        const std::lock_guard lock(m_mutex);
        error = m_error;
        values = std::move(m_result);
    }
    if (m_cancel.load()) {
        m_state = State::Cancelled;
        emit cancelled();
        return;
    }
    if (!error) {
        try {
            m_figures = engine::moveFigures(m_positions, values);
            m_values = std::move(values);
        } catch (const std::bad_alloc&) {
            m_figures.clear();
            error = true;
        }
    }
    if (error) {
        m_state = State::Failed;
        emit failed();
        return;
    }
    m_state = State::Finished;
    if (m_reported < static_cast<int>(m_positions.size())) {
        m_reported = static_cast<int>(m_positions.size());
        emit progress(m_reported, m_reported);
    }
    emit finished(m_values, m_figures);
}

}  // namespace play
