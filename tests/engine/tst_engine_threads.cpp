// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the engine across threads: stopping a search from another thread by the caller's cancel flag, and
// the analysis of a game's positions on worker threads, its figures per move against the brute force, its
// cancel and its independence of the number of threads.
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "board_text.h"
#include "brute_force.h"
#include "engine/engine.h"
#include "engine/game_analysis.h"
#include "engine/position.h"
#include "game/game.h"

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

// Every position of a game from the empty board, the moves seeded random ones.
std::vector<Position> randomGame(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Position> positions{Position()};
    while (!positions.back().isFull()) {
        const Position& position = positions.back();
        game::CellIndex cell;
        do {
            cell = static_cast<game::CellIndex>(random() % game::kCellCount);
        } while (!position.isLegal(cell));
        positions.push_back(position.played(cell));
    }
    return positions;
}

Position fixture(const char* text) {
    const std::optional<BoardText::Board> board = BoardText::parse(QString::fromUtf8(text));
    if (!board) {
        qFatal("malformed fixture");
    }
    return Position::fromGame(*game::Game::fromBoard(board->cells));
}

// Seven empty cells near the end of a game: three that interact in the middle, one near the right edge,
// and three lone ones (two of them corners).
const char* const kNearTheEnd =
    "YRYRYRYRYR\n"
    "RY.YRYRYRY\n"
    "YRYRYRYRYR\n"
    "RYRY..RYRY\n"
    "YRYRY.YRYR\n"
    "RYRYRYRYRY\n"
    "YRYRYRYR.R\n"
    "RYRYRYRYRY\n"
    "YRYRYRYRYR\n"
    ".YRYRYRYR.\n";

}  // namespace

class TestEngineThreads : public QObject {
    Q_OBJECT

  private slots:
    void cancelEndsTheRunningSearch();
    void cancelBeforeTheStart();
    void analysedEndgameAgainstTheBruteForce();
    void exactFromSixteenEmptyCells();
    void threadCountsAgree();
    void cancelEndsTheAnalysis();
};

// Another thread sets the cancel flag while the search runs; it returns its best move so far, a legal one,
// long before its budget.
void TestEngineThreads::cancelEndsTheRunningSearch() {
    const Position position = openingPosition();
    std::atomic<bool> cancel{false};
    engine::Budget budget = huge();
    budget.cancel = &cancel;
    engine::Engine engine;
    std::future<engine::SearchResult> search =
        std::async(std::launch::async, [&] { return engine.search(position, budget); });
    // Well inside the search: it has begun, and it runs for hours unless it is ended.
    QVERIFY(search.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout);
    cancel.store(true);
    QVERIFY2(search.wait_for(std::chrono::seconds(60)) == std::future_status::ready,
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

// A short game to the end, with a mistake or two: every position's value and best move, and every move's
// figures, against the brute force.
void TestEngineThreads::analysedEndgameAgainstTheBruteForce() {
    // The line: each side fills the first empty cell in reading order, best or not.
    std::vector<Position> positions{fixture(kNearTheEnd)};
    QCOMPARE(positions.front().emptyCount(), 7);
    while (!positions.back().isFull()) {
        positions.push_back(
            positions.back().played(engine::cellOf(engine::lowestBit(positions.back().empties()))));
    }
    std::vector<int> truth;
    for (const Position& position : positions) {
        truth.push_back(bruteforce::bruteForce(position));
    }

    engine::AnalysisOptions options;
    options.threads = 3;
    const std::vector<engine::PositionValue> values = engine::analyseGame(positions, options);
    QCOMPARE(values.size(), positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const engine::PositionValue& value = values[k];
        QVERIFY(value.done);
        QVERIFY(value.exact);
        QCOMPARE(value.value, truth[k]);
        if (positions[k].isFull()) {
            QCOMPARE(value.bestMove, game::CellIndex{-1});
        } else {
            QVERIFY(positions[k].isLegal(value.bestMove));
            QCOMPARE(-bruteforce::bruteForce(positions[k].played(value.bestMove)), truth[k]);
        }
    }

    const std::vector<engine::MoveFigures> figures = engine::moveFigures(positions, values);
    QCOMPARE(figures.size(), positions.size() - 1);
    int mistakes = 0;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const engine::MoveFigures& move = figures[k];
        const game::Side mover = positions[k].sideToMove();
        QVERIFY(move.known);
        QCOMPARE(move.mover, mover);
        QCOMPARE(move.move, engine::cellOf(engine::lowestBit(positions[k].empties())));
        QCOMPARE(move.bestMove, values[k].bestMove);
        QCOMPARE(move.bestValue, truth[k]);
        QCOMPARE(move.valueAfter, -truth[k + 1]);
        QCOMPARE(move.yellowAfter, mover == game::Side::Yellow ? -truth[k + 1] : truth[k + 1]);
        QCOMPARE(move.cost, truth[k] + truth[k + 1]);
        QVERIFY(move.exact);
        QVERIFY(move.afterExact);
        mistakes += move.cost > 0 ? 1 : 0;
    }
    // The line holds both best moves and mistakes, so that both kinds of figures are checked.
    QVERIFY(mistakes > 0 && mistakes < static_cast<int>(figures.size()));
    // The last position's value is the final lead itself.
    QCOMPARE(figures.back().yellowAfter, positions.back().yellowLead());
}

// Positions of 16 empty cells or fewer are solved (the engine's unlimited search agrees), the others are
// estimates; a move's figures are exact where both of its positions are.
void TestEngineThreads::exactFromSixteenEmptyCells() {
    const std::vector<Position> positions = randomGame(5);
    engine::AnalysisOptions options;
    options.threads = 4;
    options.nodes = 2000;
    const std::vector<engine::PositionValue> values = engine::analyseGame(positions, options);
    engine::Engine engine;
    engine::Budget unlimited;
    unlimited.nodes = 1ULL << 40;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        QVERIFY(values[k].done);
        const int empties = positions[k].emptyCount();
        QCOMPARE(values[k].exact, empties <= engine::kHardSolveFrom);
        QVERIFY(values[k].nodes > 0 || empties == 0);
        if (values[k].exact) {
            const engine::SearchResult solved = engine.search(positions[k], unlimited);
            QVERIFY(solved.exact);
            QCOMPARE(values[k].value, solved.score);
        } else {
            QVERIFY(values[k].nodes <= options.nodes);
        }
    }
    const std::vector<engine::MoveFigures> figures = engine::moveFigures(positions, values);
    for (std::size_t k = 0; k < figures.size(); ++k) {
        QVERIFY(figures[k].known);
        QCOMPARE(figures[k].exact, positions[k].emptyCount() <= engine::kHardSolveFrom);
        QCOMPARE(figures[k].afterExact, positions[k + 1].emptyCount() <= engine::kHardSolveFrom);
        QVERIFY(figures[k].cost >= 0);
        if (figures[k].move == figures[k].bestMove) {
            QCOMPARE(figures[k].cost, 0);
        }
    }
}

// A node budget gives the same values on one thread as on four; a single worker takes the solved positions
// hardest first, from the most empty cells down; every position is reported once, from a worker thread.
void TestEngineThreads::threadCountsAgree() {
    const std::vector<Position> positions = randomGame(9);
    std::vector<std::vector<engine::PositionValue>> results;
    for (const int threads : {1, 4}) {
        std::mutex mutex;
        std::vector<std::size_t> reported;
        std::vector<std::size_t> finishedCounts;
        bool onCaller = false;
        const std::thread::id caller = std::this_thread::get_id();
        engine::AnalysisOptions options;
        options.threads = threads;
        options.nodes = 3000;
        options.progress = [&](std::size_t index, const engine::PositionValue& value, std::size_t finished) {
            std::lock_guard lock(mutex);
            QVERIFY(value.done);
            reported.push_back(index);
            finishedCounts.push_back(finished);
            onCaller = onCaller || std::this_thread::get_id() == caller;
        };
        results.push_back(engine::analyseGame(positions, options));
        QVERIFY(!onCaller);
        QCOMPARE(reported.size(), positions.size());
        QCOMPARE(std::set<std::size_t>(reported.begin(), reported.end()).size(), positions.size());
        for (std::size_t n = 0; n < finishedCounts.size(); ++n) {
            QCOMPARE(finishedCounts[n], n + 1);
        }
        if (threads == 1) {
            // The solved positions from the most empty cells down, the searched ones (all of one cost) in
            // their order.
            std::vector<std::size_t> solved;
            std::vector<std::size_t> searched;
            for (const std::size_t index : reported) {
                (positions[index].emptyCount() <= engine::kHardSolveFrom ? solved : searched)
                    .push_back(index);
            }
            QVERIFY(std::is_sorted(searched.begin(), searched.end()));
            QVERIFY(std::is_sorted(solved.begin(), solved.end()));
        }
    }
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const engine::PositionValue& one = results[0][k];
        const engine::PositionValue& four = results[1][k];
        QCOMPARE(four.value, one.value);
        QCOMPARE(four.bestMove, one.bestMove);
        QCOMPARE(four.exact, one.exact);
        QCOMPARE(four.nodes, one.nodes);
    }
}

// A cancel during a long analysis ends it: the positions finished keep their values, the others are
// marked missing, and so are the figures of the moves they take part in.
void TestEngineThreads::cancelEndsTheAnalysis() {
    // Two early positions that this budget would keep busy for hours, and six short endgames.
    const std::vector<Position> game = randomGame(21);
    std::vector<Position> positions{game[10], game[11]};
    for (std::size_t k = game.size() - 6; k < game.size(); ++k) {
        positions.push_back(game[k]);
    }
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point cancelledAt;
    engine::AnalysisOptions options;
    options.threads = 3;
    options.nodes = 1ULL << 40;
    options.cancel = &cancel;
    options.progress = [&](std::size_t, const engine::PositionValue&, std::size_t finished) {
        // The third worker has finished the short ones while the other two search on.
        if (finished == 6) {
            cancelledAt = std::chrono::steady_clock::now();
            cancel.store(true);
        }
    };
    std::future<std::vector<engine::PositionValue>> analysis =
        std::async(std::launch::async, [&] { return engine::analyseGame(positions, options); });
    QVERIFY2(analysis.wait_for(std::chrono::seconds(120)) == std::future_status::ready,
             "the analysis did not end");
    const std::vector<engine::PositionValue> values = analysis.get();
    QVERIFY(cancel.load());
    // Not a timing test (bench/engine/game_analysis measures how soon): a worker that went on with its
    // search would take hours.
    QVERIFY(std::chrono::steady_clock::now() - cancelledAt < std::chrono::seconds(60));
    QVERIFY(!values[0].done);
    QVERIFY(!values[1].done);
    for (std::size_t k = 2; k < positions.size(); ++k) {
        QVERIFY(values[k].done);
        QVERIFY(values[k].exact);
        QCOMPARE(values[k].value, bruteforce::bruteForce(positions[k]));
    }
    const std::vector<engine::MoveFigures> figures = engine::moveFigures(positions, values);
    QVERIFY(!figures[0].known);
    QCOMPARE(figures[0].move, engine::cellOf(engine::lowestBit(game[10].empties() & ~game[11].empties())));
    QVERIFY(!figures[1].known);
    QCOMPARE(figures[1].move, game::CellIndex{-1});  // game[11] and a late position are not a move apart
    for (std::size_t k = 2; k < figures.size(); ++k) {
        QVERIFY(figures[k].known);
    }
}

QTEST_APPLESS_MAIN(TestEngineThreads)
#include "tst_engine_threads.moc"
