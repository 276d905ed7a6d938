// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The engine on a worker thread of its own, so that the window keeps answering while it thinks.
#include "play/search_worker.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <new>
#include <system_error>
#include <utility>

#include "engine/bitboard.h"

namespace play {
namespace {

// The event that tells the owner's thread an answer is waiting.
const QEvent::Type kReplyReady = static_cast<QEvent::Type>(QEvent::registerEventType());

// The move made when the engine cannot think (no memory for its table, no thread): the first empty cell,
// so that the game goes on.
engine::SearchResult fallbackMove(const engine::Position& position) {
    engine::SearchResult result;
    if (!position.isFull()) {
        result.move = engine::cellOf(engine::lowestBit(position.empties()));
    }
    return result;
}

}  // namespace

SearchWorker::SearchWorker(QObject* parent, engine::TableSizes tables) : QObject(parent), m_tables(tables) {}

SearchWorker::~SearchWorker() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_job.reset();
        m_wanted = 0;
        stopRunningLocked();
    }
    m_wake.notify_all();
    m_thread.join();
}

void SearchWorker::ask(const QObject* asker, const Question& question, Answer answer) {
    const std::uint64_t ticket = m_nextTicket++;
    m_pending = ticket;
    m_asker = asker;
    m_answer = std::move(answer);
    {
        std::lock_guard lock(m_mutex);
        m_job = Job{ticket, question};
        m_wanted = ticket;
        stopRunningLocked();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        return;
    }
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "varnokel: the computer cannot think on a thread of its own (%s)\n",
                     error.what());
        {
            std::lock_guard lock(m_mutex);
            m_job.reset();
        }
        // Later, as any answer comes: the asker has not yet seen ask() return.
        QTimer::singleShot(
            0, this, [this, ticket, result = fallbackMove(question.position)] { deliver(ticket, result); });
    }
}

void SearchWorker::withdraw(const QObject* asker) {
    if (!pending(asker)) {
        return;
    }
    m_pending = 0;
    m_asker = nullptr;
    m_answer = nullptr;
    std::lock_guard lock(m_mutex);
    m_job.reset();
    m_wanted = 0;
    stopRunningLocked();
}

bool SearchWorker::searching() const {
    std::lock_guard lock(m_mutex);
    return m_running != 0;
}

// Every search takes the flag, which holds also for a search about to begin: no stop can be lost.
void SearchWorker::stopRunningLocked() {
    if (m_running != 0 && m_running != m_wanted) {
        m_cancelRunning.store(true);
    }
}

void SearchWorker::run() {
    // Below the window's thread: on a machine with one free core the window's events then preempt the
    // search at once, instead of waiting for the end of its time slice.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    std::unique_lock lock(m_mutex);
    try {
        m_engine = std::make_unique<engine::Engine>(m_tables);
    } catch (const std::bad_alloc&) {
        // Every question then gets the fallback move.
    }
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || m_job.has_value(); });
        if (m_quit) {
            break;
        }
        const Job job = *m_job;
        m_job.reset();
        m_running = job.ticket;
        m_cancelRunning.store(false);
        lock.unlock();

        engine::SearchResult result;
        try {
            result = m_engine ? think(job.question) : fallbackMove(job.question.position);
        } catch (const std::exception& error) {
            // Nothing may leave the thread; the engine's table is the one large allocation.
            std::fprintf(stderr,
                         "varnokel: the computer could not think (%s); it plays the first empty cell\n",
                         error.what());
            result = fallbackMove(job.question.position);
        }

        lock.lock();
        m_running = 0;
        if (job.ticket == m_wanted && !m_quit) {
            // The answer waits here under the lock, and an event that carries no data of our own fetches it:
            // a hand-over that ThreadSanitizer can follow. (Data carried through Qt's event queue passes its
            // lock, which the sanitizer cannot see in an uninstrumented Qt.)
            m_reply = Reply{job.ticket, result};
            QCoreApplication::postEvent(this, new QEvent(kReplyReady));
        }
    }
}

engine::SearchResult SearchWorker::think(const Question& q) {
    if (q.budget) {
        engine::Budget budget = *q.budget;
        budget.cancel = &m_cancelRunning;
        return m_engine->search(q.position, budget);
    }
    return m_engine->play(q.position, q.level, q.seed, &m_cancelRunning);
}

bool SearchWorker::event(QEvent* event) {
    if (event->type() != kReplyReady) {
        return QObject::event(event);
    }
    takeReply();
    return true;
}

void SearchWorker::takeReply() {
    std::optional<Reply> reply;
    {
        std::lock_guard lock(m_mutex);
        reply.swap(m_reply);
    }
    // A later answer may have replaced this event's; then this event delivers that one, and the next none.
    if (reply) {
        deliver(reply->ticket, reply->result);
    }
}

void SearchWorker::deliver(std::uint64_t ticket, const engine::SearchResult& result) {
    // A question withdrawn or replaced after the answer was sent gets no answer.
    if (ticket != m_pending) {
        return;
    }
    m_pending = 0;
    m_asker = nullptr;
    const Answer answer = std::exchange(m_answer, nullptr);
    if (answer) {
        answer(result);
    }
}

}  // namespace play
