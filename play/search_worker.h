// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The engine on a worker thread of its own, so that the window keeps answering while it thinks.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/budget.h"
#include "engine/engine.h"
#include "engine/position.h"

namespace play {

/// Answers one question at a time on a worker thread, and hands each answer back on the thread that owns
/// it. Nothing of it runs before the first question: `ask()` starts the thread, which makes the engine. A
/// new question, `withdraw()` and the destructor end a running search at once. Should no thread or no
/// memory for the engine be had, every question is answered with the first empty cell.
class SearchWorker : public QObject {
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
    /// Receives an answer; `result.move` is an empty playable cell (or -1 on a full board).
    using Answer = std::function<void(const engine::SearchResult& result)>;

    /// tables: the sizes of the engine's tables (the window's unless given).
    explicit SearchWorker(QObject* parent = nullptr, engine::TableSizes tables = {});
    /// Ends a running search at once and waits for the worker thread to end.
    ~SearchWorker() override;

    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    /// Asks for a move for the side to move of `question.position` on behalf of `asker`, withdrawing any
    /// question not yet answered. `answer` is called later on this object's thread, unless the question is
    /// withdrawn first.
    void ask(const QObject* asker, const Question& question, Answer answer);

    /// Withdraws the question of `asker` if it is the one not yet answered: its answer never comes, and its
    /// search, if it runs, returns at once.
    void withdraw(const QObject* asker);

    /// True from `ask()` by `asker` until its answer comes or the question is withdrawn.
    bool pending(const QObject* asker) const { return m_pending != 0 && m_asker == asker; }
    /// True once the first question has started the worker thread.
    bool started() const { return m_thread.joinable(); }
    /// True while a search runs on the worker thread, a withdrawn one included.
    bool searching() const;

  protected:
    bool event(QEvent* event) override;

  private:
    struct Job {
        std::uint64_t ticket = 0;
        Question question;
    };
    /// An answer on its way from the worker to the owner's thread.
    struct Reply {
        std::uint64_t ticket = 0;
        engine::SearchResult result;
    };

    void run();
    engine::SearchResult think(const Question& question);  // on the worker thread
    void takeReply();
    void deliver(std::uint64_t ticket, const engine::SearchResult& result);
    void stopRunningLocked();

    // The owner's thread only.
    std::uint64_t m_nextTicket = 1;
    std::uint64_t m_pending = 0;  // the question not yet answered; 0: none
    const QObject* m_asker = nullptr;
    Answer m_answer;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job or the end, for the worker
    std::optional<Job> m_job;        // the question waiting for the worker
    std::uint64_t m_wanted = 0;      // the ticket whose answer is still wanted; 0: none
    std::uint64_t m_running = 0;     // the ticket being searched; 0: none
    std::optional<Reply> m_reply;    // the latest answer, until the owner's thread takes it
    bool m_quit = false;
    const engine::TableSizes m_tables;
    std::unique_ptr<engine::Engine> m_engine;  // made and used on the worker thread
    std::atomic<bool> m_cancelRunning{false};  // the running search's cancel flag
    std::thread m_thread;
};

}  // namespace play
