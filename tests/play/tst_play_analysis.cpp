// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the analysis of a game's line on its own thread: the values and figures of endgames against a
// plain brute force, the positions of a controller's line, a cancel and a deletion in the middle of a run.
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "board_text.h"
#include "engine/position.h"
#include "game/game.h"
#include "play/game_analysis.h"
#include "play/game_controller.h"
#include "search_budgets.h"

using play::GameAnalysis;

namespace {

using search_budgets::kPatience;

// The rules once more, as plainly as they go: a 12 x 12 grid of 'Y', 'R', '.' (empty) and ' ' (the ring).
struct Plain {
    std::array<char, game::kCellCount> cells{};
    char toMove = 'Y';

    static Plain fromText(const char* text) {
        Plain plain;
        plain.cells.fill(' ');
        const std::optional<BoardText::Board> board = BoardText::parse(QString::fromLatin1(text));
        int filled = 0;
        for (int row = 1; row <= 10; ++row) {
            for (int column = 1; column <= 10; ++column) {
                const int i = row * 12 + column;
                const game::CellContent c = board->cells[std::size_t(i)];
                plain.cells[std::size_t(i)] = c == game::CellContent::Yellow ? 'Y'
                                              : c == game::CellContent::Red  ? 'R'
                                                                             : '.';
                filled += c != game::CellContent::Empty;
            }
        }
        plain.toMove = filled % 2 == 0 ? 'Y' : 'R';
        return plain;
    }

    char other() const { return toMove == 'Y' ? 'R' : 'Y'; }

    std::vector<int> empties() const {
        std::vector<int> empty;
        for (int i = 0; i < game::kCellCount; ++i) {
            if (cells[std::size_t(i)] == '.') {
                empty.push_back(i);
            }
        }
        return empty;
    }

    Plain after(int cell) const {
        Plain next = *this;
        next.cells[std::size_t(cell)] = toMove;
        for (const int step : {-13, -12, -11, -1, 1, 11, 12, 13}) {
            char& neighbour = next.cells[std::size_t(cell + step)];
            if (neighbour == other()) {
                neighbour = toMove;
            }
        }
        next.toMove = other();
        return next;
    }

    // The final lead of the side to move with best play by both.
    int solve() const {
        const std::vector<int> empty = empties();
        if (empty.empty()) {
            const auto own = std::count(cells.begin(), cells.end(), toMove);
            const auto theirs = std::count(cells.begin(), cells.end(), other());
            return int(own - theirs);
        }
        int best = -1000;
        for (const int cell : empty) {
            best = std::max(best, -after(cell).solve());
        }
        return best;
    }

    engine::Position position() const {
        std::array<game::CellContent, game::kCellCount> board{};
        for (int i = 0; i < game::kCellCount; ++i) {
            const char c = cells[std::size_t(i)];
            board[std::size_t(i)] = c == 'Y'   ? game::CellContent::Yellow
                                    : c == 'R' ? game::CellContent::Red
                                               : game::CellContent::Empty;
        }
        return engine::Position::fromGame(*game::Game::fromBoard(board));
    }
};

// The move a rule picks: 'b' the first best, 'w' the first worst, 'f' the first empty cell.
int pick(const Plain& plain, char rule) {
    const std::vector<int> cells = plain.empties();
    int chosen = cells.front();
    int chosenValue = -plain.after(chosen).solve();
    for (const int cell : cells) {
        const int value = -plain.after(cell).solve();
        if ((rule == 'b' && value > chosenValue) || (rule == 'w' && value < chosenValue)) {
            chosen = cell;
            chosenValue = value;
        }
    }
    return chosen;
}

// A search that runs for hours unless it is cancelled, on two threads.
engine::AnalysisOptions endless() {
    engine::AnalysisOptions options;
    options.threads = 2;
    options.nodes = search_budgets::endless().nodes;
    options.solveFrom = 0;
    return options;
}

std::vector<engine::Position> opening() {
    std::vector<engine::Position> positions{engine::Position()};
    for (const game::CellIndex cell : {game::cellAt(5, 5), game::cellAt(5, 6), game::cellAt(6, 5)}) {
        positions.push_back(positions.back().played(cell));
    }
    return positions;
}

// Six empty cells together at the top left, Yellow to move.
constexpr const char* kCorner = R"(
..YRRYRYRY
.RRYYRYRYR
..YRRYRYYR
.RRYRYRRYY
RYYRYRYYRR
YRYRRYRYRY
RRYYRYRYRY
YYRRYRYRYR
RYRYYRRYRY
YRYRRYYRYR
)";

// Seven empty cells apart, Red to move.
constexpr const char* kScattered = R"(
YRYRYRYRY.
RYRYR.RYRY
YRYR.YRYRY
RYRYRYRYRY
YRY..RYRYR
RYRYRYRYRY
YRYRYRYRYR
RYRYRYRYR.
YRYRYRYRYR
RYRYRYR.RY
)";

}  // namespace

class TestPlayAnalysis : public QObject {
    Q_OBJECT

  private slots:
    void endgameAgainstBruteForce_data();
    void endgameAgainstBruteForce();
    void positionsOfTheLine();
    void cancelDuringAnalysis();
    void deletedMidRun();
};

void TestPlayAnalysis::endgameAgainstBruteForce_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("rules");  // the rule of each move of the line, as `pick` takes it

    QTest::newRow("best play throughout") << QString::fromLatin1(kCorner) << QStringLiteral("bbbbbb");
    QTest::newRow("Yellow errs, Red plays best") << QString::fromLatin1(kCorner) << QStringLiteral("wbwbwb");
    QTest::newRow("Red to move, errs twice") << QString::fromLatin1(kScattered) << QStringLiteral("wfwbfbf");
    QTest::newRow("first empty cells") << QString::fromLatin1(kScattered) << QStringLiteral("fffffff");
}

// Every position's value, best move and each move's figures as a brute force over the last empty cells
// finds them, all exact; the costliest moves of each side by those costs.
void TestPlayAnalysis::endgameAgainstBruteForce() {
    QFETCH(QString, board);
    QFETCH(QString, rules);
    std::vector<Plain> line{Plain::fromText(qPrintable(board))};
    std::vector<int> moves;
    for (const QChar rule : rules) {
        moves.push_back(pick(line.back(), rule.toLatin1()));
        line.push_back(line.back().after(moves.back()));
    }
    std::vector<engine::Position> positions;
    std::vector<int> truth;
    for (const Plain& plain : line) {
        positions.push_back(plain.position());
        truth.push_back(plain.solve());
    }

    GameAnalysis analysis(positions);
    QSignalSpy progress(&analysis, &GameAnalysis::progress);
    QSignalSpy finished(&analysis, &GameAnalysis::finished);
    engine::AnalysisOptions options = GameAnalysis::defaultOptions();
    options.threads = 2;
    analysis.start(options);
    QVERIFY(analysis.running());
    QVERIFY(finished.wait(kPatience));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(analysis.state(), GameAnalysis::State::Finished);
    QVERIFY(!progress.isEmpty());
    for (qsizetype k = 1; k < progress.count(); ++k) {
        QVERIFY(progress.at(k).at(0).toInt() > progress.at(k - 1).at(0).toInt());
    }
    QCOMPARE(progress.last().at(0).toInt(), int(positions.size()));
    QCOMPARE(progress.last().at(1).toInt(), int(positions.size()));

    const std::vector<engine::PositionValue>& values = analysis.values();
    QCOMPARE(values.size(), positions.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        QVERIFY(values[k].done);
        QVERIFY(values[k].exact);
        QCOMPARE(values[k].value, truth[k]);
        if (k + 1 < line.size()) {
            QCOMPARE(-line[k].after(values[k].bestMove).solve(), truth[k]);
        }
    }
    const std::vector<engine::MoveFigures>& figures = analysis.figures();
    QCOMPARE(figures.size(), moves.size());
    std::vector<std::pair<int, std::size_t>> yellowCosts;
    std::vector<std::pair<int, std::size_t>> redCosts;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const engine::MoveFigures& move = figures[k];
        const char mover = line[k].toMove;
        QVERIFY(move.known);
        QVERIFY(move.exact);
        QCOMPARE(move.move, moves[k]);
        QCOMPARE(move.mover == game::Side::Yellow, mover == 'Y');
        QCOMPARE(move.yellowAfter, mover == 'Y' ? -truth[k + 1] : truth[k + 1]);
        const int cost = truth[k] + truth[k + 1];
        QCOMPARE(move.cost, cost);
        if (cost > 0) {
            (mover == 'Y' ? yellowCosts : redCosts).emplace_back(-cost, k);
        }
    }
    QCOMPARE(play::firstOfExactRun(figures), std::size_t(0));
    for (auto* costs : {&yellowCosts, &redCosts}) {
        std::sort(costs->begin(), costs->end());
        costs->resize(std::min<std::size_t>(costs->size(), 3));
    }
    std::vector<std::size_t> yellow;
    std::vector<std::size_t> red;
    std::transform(yellowCosts.begin(), yellowCosts.end(), std::back_inserter(yellow),
                   [](const auto& c) { return c.second; });
    std::transform(redCosts.begin(), redCosts.end(), std::back_inserter(red),
                   [](const auto& c) { return c.second; });
    QCOMPARE(play::costliestMoves(figures, game::Side::Yellow), yellow);
    QCOMPARE(play::costliestMoves(figures, game::Side::Red), red);
}

// The positions of a controller's line run from the empty board to the end of the line, the moves taken
// back included, each a move after the one before.
void TestPlayAnalysis::positionsOfTheLine() {
    play::GameController controller;
    controller.startUp();
    QCOMPARE(play::linePositions(controller).size(), std::size_t(1));
    const std::vector<game::CellIndex> moves{game::cellAt(1, 1), game::cellAt(1, 2), game::cellAt(2, 2),
                                             game::cellAt(3, 3), game::cellAt(2, 1)};
    QVERIFY(controller.openGame(moves));
    const engine::Position last = engine::Position::fromGame(controller.game());
    QVERIFY(controller.goTo(2));
    const std::vector<engine::Position> positions = play::linePositions(controller);
    QCOMPARE(positions.size(), moves.size() + 1);
    QVERIFY(positions.front() == engine::Position());
    for (std::size_t k = 0; k < moves.size(); ++k) {
        QVERIFY(positions[k + 1] == positions[k].played(moves[k]));
        QVERIFY(positions[k] == engine::Position::fromGame(controller.history().moveAt(k).before));
    }
    QVERIFY(positions.back() == last);
}

// A cancel ends a search that would run for hours: cancelled comes, and neither finished nor progress.
void TestPlayAnalysis::cancelDuringAnalysis() {
    GameAnalysis analysis(opening());
    QSignalSpy cancelled(&analysis, &GameAnalysis::cancelled);
    QSignalSpy finished(&analysis, &GameAnalysis::finished);
    QSignalSpy progress(&analysis, &GameAnalysis::progress);
    analysis.start(endless());
    QTest::qWait(50);
    analysis.cancel();
    QVERIFY(cancelled.wait(kPatience));
    QCOMPARE(analysis.state(), GameAnalysis::State::Cancelled);
    QCoreApplication::processEvents();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(progress.count(), 0);
    QVERIFY(analysis.values().empty());
}

// Deleted in the middle of a search that would run for hours, the analysis ends it, and nothing of it is
// heard afterwards.
void TestPlayAnalysis::deletedMidRun() {
    auto analysis = std::make_unique<GameAnalysis>(opening());
    int heard = 0;
    for (const auto signal : {&GameAnalysis::cancelled, &GameAnalysis::failed}) {
        connect(analysis.get(), signal, this, [&heard] { ++heard; });
    }
    connect(analysis.get(), &GameAnalysis::progress, this, [&heard] { ++heard; });
    connect(analysis.get(), &GameAnalysis::finished, this, [&heard] { ++heard; });
    analysis->start(endless());
    QTest::qWait(50);
    analysis.reset();
    QTest::qWait(20);
    QCoreApplication::processEvents();
    QCOMPARE(heard, 0);
}

QTEST_GUILESS_MAIN(TestPlayAnalysis)
#include "tst_play_analysis.moc"
