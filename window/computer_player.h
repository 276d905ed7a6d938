// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The computer player on a worker thread of its own, so that the window keeps answering while it thinks.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/budget.h"
#include "engine/engine.h"
#include "engine/position.h"

namespace window {

/// Thinks about one question at a time on a worker thread and answers on the thread that owns it, through
/// a queued call. Nothing of it exists before the first question: `think()` starts the thread, which makes
/// the engine. A new question, `cancel()` and the destructor end a running search at once.
class ComputerPlayer : public QObject {
    Q_OBJECT

  public:
    /// What to think about.
    struct Question {
        engine::Position position;
        /// The player to be: its strength, and the seed that fixes the slips of Easy and Medium.
        engine::Level level = engine::Level::Medium;
        std::uint32_t seed = 0;
        /// When set: the best move at full strength within this budget (hints, reproducible tests) in
        /// place of the move a player of `level` makes.
        std::optional<engine::Budget> budget;
    };

    explicit ComputerPlayer(QObject* parent = nullptr);
    /// Ends a running search at once and waits for the worker thread to end.
    ~ComputerPlayer() override;

    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    /// Asks for a move for the side to move of `question.position`, withdrawing any question not yet
    /// answered. Returns the question's number, which `answered` carries.
    std::uint64_t think(const Question& question);

    /// Withdraws the question not yet answered, if any: its answer never comes, and its search, if it
    /// runs, returns at once.
    void cancel();

    /// True from `think()` until its answer comes or the question is withdrawn.
    bool thinking() const { return m_waitingFor != 0; }
    /// True once the first question has started the worker thread.
    bool started() const { return m_thread.joinable(); }
    /// True while a search runs on the worker thread, a withdrawn one included.
    bool searching() const;

  signals:
    /// The answer to question `ticket`, the last one asked and not withdrawn; on the owner's thread.
    /// `result.move` is an empty playable cell (or -1 on a full board).
    void answered(std::uint64_t ticket, const engine::SearchResult& result);

  private:
    struct Job {
        std::uint64_t ticket = 0;
        Question question;
    };

    /// An answer on its way from the worker to the owner's thread.
    struct Answer {
        std::uint64_t ticket = 0;
        engine::SearchResult result;
    };

    void run();
    engine::SearchResult answer(const Question& question);  // on the worker thread
    /// On the owner's thread: takes the answer the worker left and delivers it.
    Q_INVOKABLE void deliverAnswer();
    void deliver(std::uint64_t ticket, const engine::SearchResult& result);
    void stopRunningLocked();

    std::uint64_t m_nextTicket = 1;  // the owner's thread only
    std::uint64_t m_waitingFor = 0;  // the owner's thread only; 0: none

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job or the end, for the worker
    std::optional<Job> m_job;        // the question waiting for the worker
    std::uint64_t m_wanted = 0;      // the ticket whose answer is still wanted; 0: none
    std::uint64_t m_running = 0;     // the ticket being searched; 0: none
    std::optional<Answer> m_answer;  // the latest answer, until the owner's thread takes it
    bool m_quit = false;
    std::unique_ptr<engine::Engine> m_engine;  // made and used on the worker thread
    std::atomic<bool> m_cancelRunning{false};  // the running search's cancel flag
    std::thread m_thread;
};

}  // namespace window
