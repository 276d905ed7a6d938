// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of stopping a search from another thread: stop() and the caller's cancel flag.
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/engine.h"
#include "engine/position.h"

using engine::Position;

namespace {

// Early in a game: a search of this budget would take minutes.
Position openingPosition() {
    Position position;
    for (const game::CellIndex cell : {45, 46, 57, 58, 70, 33}) {
        position = position.played(static_cast<game::CellIndex>(cell));
    }
    return position;
}

engine::Budget huge() {
    engine::Budget budget;
    budget.nodes = 1ULL << 40;
    return budget;
}

}  // namespace

class TestEngineThreads : public QObject {
    Q_OBJECT

  private slots:
    void stopEndsTheRunningSearch();
    void cancelBeforeTheStart();
};

// Another thread keeps calling stop() until the search returns; it returns its best move so far, a legal
// one, long before its budget.
void TestEngineThreads::stopEndsTheRunningSearch() {
    const Position position = openingPosition();
    engine::Engine engine;
    std::future<engine::SearchResult> search =
        std::async(std::launch::async, [&] { return engine.search(position, huge()); });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (search.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < limit) {
        engine.stop();
    }
    QVERIFY2(search.wait_for(std::chrono::seconds(0)) == std::future_status::ready,
             "the search did not stop");
    const engine::SearchResult result = search.get();
    QVERIFY(position.isLegal(result.move));
    QVERIFY(result.nodes < huge().nodes);
    QVERIFY(!result.exact);
}

// A cancel flag set before the search starts ends it at once, with a legal move.
void TestEngineThreads::cancelBeforeTheStart() {
    const Position position = openingPosition();
    std::atomic<bool> cancel{true};
    engine::Budget budget = huge();
    budget.cancel = &cancel;
    engine::Engine engine;
    std::future<engine::SearchResult> search =
        std::async(std::launch::async, [&] { return engine.search(position, budget); });
    QVERIFY(search.wait_for(std::chrono::seconds(60)) == std::future_status::ready);
    const engine::SearchResult result = search.get();
    QVERIFY(position.isLegal(result.move));
    QCOMPARE(result.depth, 0);
}

QTEST_APPLESS_MAIN(TestEngineThreads)
#include "tst_engine_threads.moc"
