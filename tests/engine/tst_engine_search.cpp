// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the search: exact endgames against a brute-force minimax and against a plain minimax over the
// empty cells' game, the solver's bounds and table, legal play through the rules, wins found in hand-made
// endgames, reproducible node budgets, the levels and Hard's exact endgame.
#include <QTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "board_text.h"
#include "brute_force.h"
#include "engine/endgame_solver.h"
#include "engine/endgame_table.h"
#include "engine/engine.h"
#include "engine/position.h"
#include "engine/search_control.h"
#include "game/game.h"

using engine::Bits;
using engine::Position;

namespace {

// A budget that no test position here reaches.
engine::Budget unlimited() {
    engine::Budget budget;
    budget.nodes = 4'000'000'000ULL;
    return budget;
}

using bruteforce::bruteForce;
using bruteforce::Grid;
using bruteforce::gridOf;
using bruteforce::letterOf;

// A seeded random position with `empties` empty cells, spread over the board or packed into a small
// 4 x 4 square (where the moves interact the most; up to 16 empty cells); the side to move follows from
// the number of spiders.
Position randomPosition(std::uint32_t seed, int empties, bool packed) {
    std::mt19937 random(seed);
    std::array<game::CellContent, game::kCellCount> cells{};
    cells.fill(game::CellContent::Empty);
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (game::isPlayable(i)) {
            cells[i] = random() % 2 == 0 ? game::CellContent::Yellow : game::CellContent::Red;
        }
    }
    const int corner = static_cast<int>(random() % 7);
    const int top = static_cast<int>(random() % 7);
    for (int made = 0; made < empties;) {
        const game::CellIndex i = packed ? game::cellAt(1 + top + static_cast<int>(random() % 4),
                                                        1 + corner + static_cast<int>(random() % 4))
                                         : static_cast<game::CellIndex>(random() % game::kCellCount);
        if (game::isPlayable(i) && cells[i] != game::CellContent::Empty) {
            cells[i] = game::CellContent::Empty;
            ++made;
        }
    }
    return Position::fromGame(*game::Game::fromBoard(cells));
}

// The lead of the side to move among the settled cells: those with no empty cell on or next to them.
int settledLead(const Position& position) {
    const Bits settled = engine::kAllCells & ~engine::dilate(position.empties());
    return engine::popcount(position.own() & settled) - engine::popcount(position.other() & settled);
}

// The empty cells' game by a plain memoised minimax over every move, no pruning: filling x decides the
// cells on and around x that no other empty cell lies on or next to, and the other side plays the rest.
class EmptiesGame {
  public:
    int value(Bits open) {
        if (open == 0) {
            return 0;
        }
        const Key key{static_cast<std::uint64_t>(open), static_cast<std::uint64_t>(open >> 64)};
        if (const auto known = memo_.find(key); known != memo_.end()) {
            return known->second;
        }
        int best = -1000;
        engine::forEachBit(open, [&](int x) {
            const Bits rest = open & ~engine::bitAt(x);
            const Bits closed = engine::kNeighbours[x] | engine::bitAt(x);
            const int decided = engine::popcount(closed & ~engine::dilate(rest));
            best = std::max(best, decided - value(rest));
        });
        memo_.emplace(key, best);
        return best;
    }

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Hash {
        std::size_t operator()(const Key& key) const noexcept {
            return static_cast<std::size_t>(key.first * 0x9e3779b97f4a7c15ULL ^ key.second);
        }
    };
    std::unordered_map<Key, int, Hash> memo_;
};

// The same cells and empty cells, each spider on or next to an empty cell given a random colour: the
// settled cells keep theirs.
Position recoloured(const Position& position, std::uint32_t seed) {
    std::mt19937 random(seed);
    const Bits reach = engine::dilate(position.empties()) & ~position.empties();
    Bits yellow = position.yellow() & ~reach;
    Bits red = position.red() & ~reach;
    engine::forEachBit(reach, [&](int b) { (random() % 2 == 0 ? yellow : red) |= engine::bitAt(b); });
    return *Position::fromSets(yellow, red, position.sideToMove());
}

// A solver of its own with no limit, its table in one generation for every call.
struct Solver {
    engine::Budget budget = unlimited();
    engine::SearchControl control{budget};
    engine::EndgameTable table{12};
    engine::EndgameSolver solver{table, control};

    Solver() { table.newSearch(); }
    int solve(const Position& position, int alpha, int beta) {
        return solver.solve(position.own(), position.other(), alpha, beta);
    }
};

Position fixture(const char* text, game::CellIndex* marked = nullptr) {
    const std::optional<BoardText::Board> board = BoardText::parse(QString::fromUtf8(text));
    if (!board) {
        qFatal("malformed fixture");
    }
    if (marked != nullptr) {
        *marked = board->marked.value_or(-1);
    }
    return Position::fromGame(*game::Game::fromBoard(board->cells));
}

}  // namespace

class TestEngineSearch : public QObject {
    Q_OBJECT

  private slots:
    void exactAgainstBruteForce_data();
    void exactAgainstBruteForce();
    void valueLiesInTheEmptyCells_data();
    void valueLiesInTheEmptyCells();
    void exactAgainstTheEmptiesGame_data();
    void exactAgainstTheEmptiesGame();
    void boundsOutsideTheWindow();
    void oneEntryServesEveryColouring();
    void fullBoard();
    void loneCells_data();
    void loneCells();
    void legalThroughTheRules_data();
    void legalThroughTheRules();
    void findsTheWin_data();
    void findsTheWin();
    void nodeBudgetIsReproducible();
    void levelsAreSeeded();
    void hardSolvesFromSixteen_data();
    void hardSolvesFromSixteen();
    void solveFromLiftsTheNodeBudget();
};

void TestEngineSearch::exactAgainstBruteForce_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("empties");
    QTest::addColumn<bool>("packed");
    for (int empties = 1; empties <= 9; ++empties) {
        for (const bool packed : {false, true}) {
            const auto seed = static_cast<std::uint32_t>(1000 + 10 * empties + packed);
            QTest::addRow("%d empties, %s, seed %u", empties, packed ? "packed" : "spread", seed)
                << seed << empties << packed;
        }
    }
    QTest::newRow("8 empties, packed, seed 7") << 7U << 8 << true;
    QTest::newRow("9 empties, spread, seed 8") << 8U << 9 << false;
}

// The engine's exact value equals the brute force's, and its move reaches that value.
void TestEngineSearch::exactAgainstBruteForce() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, empties);
    QFETCH(bool, packed);
    const Position position = randomPosition(seed, empties, packed);
    QCOMPARE(position.emptyCount(), empties);
    engine::Engine engine;
    const engine::SearchResult result = engine.search(position, unlimited());
    Grid grid = gridOf(position);
    const int value = bruteForce(grid, letterOf(position.sideToMove()));
    QVERIFY(result.exact);
    QCOMPARE(result.score, value);
    QVERIFY(position.isLegal(result.move));
    const Position after = position.played(result.move);
    Grid next = gridOf(after);
    QCOMPARE(-bruteForce(next, letterOf(after.sideToMove())), value);
}

void TestEngineSearch::valueLiesInTheEmptyCells_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("empties");
    QTest::addColumn<bool>("packed");
    for (int empties = 1; empties <= 8; ++empties) {
        for (const bool packed : {false, true}) {
            const auto seed = static_cast<std::uint32_t>(3000 + 10 * empties + packed);
            QTest::addRow("%d empties, %s, seed %u", empties, packed ? "packed" : "spread", seed)
                << seed << empties << packed;
        }
    }
}

// What the solver rests on, checked by the brute force: with the same empty cells and settled cells, any
// colours of the spiders around the empty cells give the same final lead, the settled lead plus the value
// of the empty cells' game.
void TestEngineSearch::valueLiesInTheEmptyCells() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, empties);
    QFETCH(bool, packed);
    const Position position = randomPosition(seed, empties, packed);
    Solver solver;
    const int game = solver.solver.emptiesValue(position.empties());
    EmptiesGame reference;
    QCOMPARE(game, reference.value(position.empties()));
    for (std::uint32_t n = 0; n < 3; ++n) {
        const Position other = n == 0 ? position : recoloured(position, seed + n);
        QCOMPARE(settledLead(other), settledLead(position));
        Grid grid = gridOf(other);
        QCOMPARE(bruteForce(grid, letterOf(other.sideToMove())), settledLead(other) + game);
    }
}

void TestEngineSearch::exactAgainstTheEmptiesGame_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("empties");
    QTest::addColumn<bool>("packed");
    for (int empties = 10; empties <= 16; ++empties) {
        for (const bool packed : {false, true}) {
            const auto seed = static_cast<std::uint32_t>(2000 + 10 * empties + packed);
            QTest::addRow("%d empties, %s, seed %u", empties, packed ? "packed" : "spread", seed)
                << seed << empties << packed;
        }
    }
}

// Beyond the brute force's reach: the engine's exact value and move against the plain minimax over the
// empty cells' game (the test above ties that game to the rules).
void TestEngineSearch::exactAgainstTheEmptiesGame() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, empties);
    QFETCH(bool, packed);
    const Position position = randomPosition(seed, empties, packed);
    QCOMPARE(position.emptyCount(), empties);
    EmptiesGame reference;
    const int value = settledLead(position) + reference.value(position.empties());
    engine::Engine engine;
    const engine::SearchResult result = engine.search(position, unlimited());
    QVERIFY(result.exact);
    QCOMPARE(result.score, value);
    QVERIFY(position.isLegal(result.move));
    const Position after = position.played(result.move);
    QCOMPARE(-(settledLead(after) + reference.value(after.empties())), value);
}

// Outside its window the solver returns a bound on the true value on the far side of the window, also
// when the table holds what earlier windows on the same positions found.
void TestEngineSearch::boundsOutsideTheWindow() {
    Solver solver;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        const Position position = randomPosition(4000 + seed, 9 + static_cast<int>(seed % 4), seed % 2 == 0);
        EmptiesGame reference;
        const int value = settledLead(position) + reference.value(position.empties());
        for (const int offset : {-7, 5, -1, 1, 0, -3, 3, 12, -12}) {
            for (const int width : {1, 2, 6}) {
                const int alpha = value + offset - width;
                const int beta = value + offset + width;
                const int score = solver.solve(position, alpha, beta);
                const QByteArray where = QByteArray::number(seed) + ": window " + QByteArray::number(alpha) +
                                         ".." + QByteArray::number(beta) + ", value " +
                                         QByteArray::number(value) + ", answer " + QByteArray::number(score);
                if (value <= alpha) {
                    QVERIFY2(score <= alpha && score >= value, where.constData());
                } else if (value >= beta) {
                    QVERIFY2(score >= beta && score <= value, where.constData());
                } else {
                    QVERIFY2(score == value, where.constData());
                }
            }
        }
    }
}

// The table is keyed by the empty cells alone: what it holds from one position serves another with the
// same empty cells and other spiders around them, whose exact value then still agrees with the rules.
void TestEngineSearch::oneEntryServesEveryColouring() {
    Solver solver;
    const Position position = randomPosition(77, 8, true);
    const Position other = recoloured(position, 78);
    QVERIFY(other.yellow() != position.yellow());
    const int first = solver.solve(position, -engine::kBitCount - 1, engine::kBitCount + 1);
    const std::uint64_t nodes = solver.control.nodes();
    const int second = solver.solve(other, -engine::kBitCount - 1, engine::kBitCount + 1);
    QVERIFY2(solver.control.nodes() - nodes < nodes / 4, "the second solution did not use the table");
    Grid grid = gridOf(position);
    QCOMPARE(first, bruteForce(grid, letterOf(position.sideToMove())));
    Grid otherGrid = gridOf(other);
    QCOMPARE(second, bruteForce(otherGrid, letterOf(other.sideToMove())));
}

void TestEngineSearch::fullBoard() {
    const Position full = randomPosition(5, 0, false);
    engine::Engine engine;
    const engine::SearchResult result = engine.search(full, unlimited());
    QCOMPARE(result.move, game::CellIndex{-1});
    QVERIFY(result.exact);
    const int own = engine::popcount(full.own());
    QCOMPARE(result.score, own - (game::kPlayableCount - own));
    QCOMPARE(engine.play(full, engine::Level::Easy, 3).move, game::CellIndex{-1});
}

void TestEngineSearch::loneCells_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("loneCount");
    // Empty cells up to two steps apart link, diagonally and by a knight's move too: two chains of three
    // (top left; top right down to the fifth row), a pair in the fifth row and three lone cells.
    QTest::newRow("chains and lone cells") << QStringLiteral(
                                                  ".Y.YYRRYR.\n"
                                                  "YYYR.RRYYY\n"
                                                  "RRRRRRRRR.\n"
                                                  "YYYYYYYYYY\n"
                                                  "R..RRRR.RR\n"
                                                  "YYYYYYYYYY\n"
                                                  "RRRRRRRRRR\n"
                                                  "YYY.YYYYYY\n"
                                                  "RRRRRRRRRR\n"
                                                  ".YYYYYYYY.\n")
                                           << 3;
    QTest::newRow("full board") << QStringLiteral("YRYRYRYRYR\n").repeated(10) << 0;
}

// Lone cells against a plain flood fill over rows and columns: the regions of a single cell.
void TestEngineSearch::loneCells() {
    QFETCH(QString, board);
    QFETCH(int, loneCount);
    const Position position = fixture(board.toUtf8().constData());
    const Bits empties = position.empties();
    std::vector<int> cells;
    engine::forEachBit(empties, [&](int b) { cells.push_back(b); });
    const auto near = [](int a, int b) {
        return std::abs(a / 10 - b / 10) <= 2 && std::abs(a % 10 - b % 10) <= 2;
    };
    std::vector<int> label(cells.size(), -1);
    int regions = 0;
    for (std::size_t start = 0; start < cells.size(); ++start) {
        if (label[start] >= 0) {
            continue;
        }
        std::vector<std::size_t> stack{start};
        label[start] = regions;
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            for (std::size_t other = 0; other < cells.size(); ++other) {
                if (label[other] < 0 && near(cells[at], cells[other])) {
                    label[other] = regions;
                    stack.push_back(other);
                }
            }
        }
        ++regions;
    }
    Bits lone = 0;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const auto size = std::count(label.begin(), label.end(), label[n]);
        lone |= size == 1 ? engine::bitAt(cells[n]) : 0;
    }
    QVERIFY(engine::loneCells(empties) == lone);
    QCOMPARE(engine::popcount(lone), loneCount);
}

void TestEngineSearch::legalThroughTheRules_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("search at 2000 nodes") << -1 << 11U;
    QTest::newRow("easy") << static_cast<int>(engine::Level::Easy) << 12U;
    QTest::newRow("medium") << static_cast<int>(engine::Level::Medium) << 13U;
}

// The engine plays one side of whole games (the other side random) through the rules: every move it
// chooses is an empty playable cell, and its board stays the rules' board.
void TestEngineSearch::legalThroughTheRules() {
    QFETCH(int, player);
    QFETCH(std::uint32_t, seed);
    std::mt19937 random(seed);
    engine::Engine engine;
    engine::Budget budget;
    budget.nodes = 2000;
    for (int g = 0; g < 4; ++g) {
        game::Game rules;
        rules.startUp();
        const game::Side engineSide = g % 2 == 0 ? game::Side::Yellow : game::Side::Red;
        while (rules.moveCounter() < game::kPlayableCount) {
            const Position position = Position::fromGame(rules);
            game::CellIndex cell;
            if (rules.sideToMove() == engineSide) {
                const engine::SearchResult result =
                    player < 0 ? engine.search(position, budget)
                               : engine.play(position, static_cast<engine::Level>(player), random());
                cell = result.move;
                QVERIFY2(game::isPlayable(cell) && rules.isEmpty(cell), qPrintable(QString::number(cell)));
            } else {
                do {
                    cell = static_cast<game::CellIndex>(random() % game::kCellCount);
                } while (!position.isLegal(cell));
            }
            const Bits expectedTurned = position.turnedBy(cell);
            rules.clickCell(cell);
            const Position after = Position::fromGame(rules);
            QVERIFY(after == position.played(cell));
            QVERIFY((after.own() & expectedTurned) == 0);
        }
    }
}

// Hand-made endgames; '*' marks the one best move.

// Two empty cells far apart, Yellow to move. Greedy takes the corner (turning three); but then the other
// side fills the inner cell and turns eight (a lead of 4 becomes a loss by 6). Filling the inner cell
// first leaves the other side a corner worth nothing, and Yellow keeps its lead of 4.
const char* const kInnerBeforeCorner =
    ".RYYRRYRYY\n"
    "RRYRYRYRYR\n"
    "YRYRYRYRYR\n"
    "RYRYRYRYRY\n"
    "YRYRYYYRYR\n"
    "RYRYY*YRYR\n"
    "YRYRYYYRYR\n"
    "RYRYRYRYRY\n"
    "YRYRYRYRYR\n"
    "RYRYRYRYRY\n";

// Three lone empty cells, Red to move. The edge cell turns five, the corner three, the inner cell none;
// but whoever fills a lone cell gains what the other side would have gained there, so the inner cell, with
// the most neighbours, is worth the most and goes first (a lead of 8, against 2 for the others).
const char* const kWorthiestLoneCell =
    ".YRRYRYRYR\n"
    "YYRYRYRYRY\n"
    "RYRYRYRYRY\n"
    "YRYRYRYRYR\n"
    "RYRYRRRYRY\n"
    "YRYRR*RRYR\n"
    "RYRYRRRYRY\n"
    "YRYRYRYRYR\n"
    "RYRYRYYYRY\n"
    "YRYRYY.YYR\n";

// Two empty cells side by side and a lone corner, Red to move. A move into the pair lets Yellow fill its
// other cell last (Red loses by 2); the quiet corner, which turns nothing, makes Yellow open the pair, and
// Red then fills it last (Red wins by 10).
const char* const kQuietMoveKeepsTheLastMove =
    "RYRYRYRYRY\n"
    "YRYRYRYRYR\n"
    "RYRYYYYRYR\n"
    "YRY..YYRYR\n"
    "RYRYYYYRYR\n"
    "YRYRYRYRYR\n"
    "RYRYRYRYRY\n"
    "YRYRYRYRYR\n"
    "RYRYRYRYRR\n"
    "YRYRYRYRR*\n";

void TestEngineSearch::findsTheWin_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("lead");
    QTest::newRow("the inner cell before the corner") << QString::fromUtf8(kInnerBeforeCorner) << 4;
    QTest::newRow("the worthiest lone cell first") << QString::fromUtf8(kWorthiestLoneCell) << 8;
    QTest::newRow("a quiet move keeps the last move") << QString::fromUtf8(kQuietMoveKeepsTheLastMove) << 10;
}

// In each fixture the marked empty cell is the one best move (a plain minimax over the few empty cells
// agrees), and the search proves the lead it gives the side to move.
void TestEngineSearch::findsTheWin() {
    QFETCH(QString, board);
    QFETCH(int, lead);
    game::CellIndex marked = -1;
    const Position position = fixture(board.toUtf8().constData(), &marked);
    engine::Engine engine;
    const engine::SearchResult result = engine.search(position, unlimited());
    QVERIFY(result.exact);
    QCOMPARE(result.move, marked);
    QCOMPARE(result.score, lead);
}

// A node budget fixes the result, whatever the engine searched before.
void TestEngineSearch::nodeBudgetIsReproducible() {
    const Position position = randomPosition(99, 60, false);
    engine::Budget budget;
    budget.nodes = 30'000;
    engine::Engine engine;
    const engine::SearchResult first = engine.search(position, budget);
    engine.search(randomPosition(98, 40, false), budget);
    const engine::SearchResult second = engine.search(position, budget);
    engine::Engine fresh;
    const engine::SearchResult third = fresh.search(position, budget);
    for (const engine::SearchResult& other : {second, third}) {
        QCOMPARE(other.move, first.move);
        QCOMPARE(other.score, first.score);
        QCOMPARE(other.depth, first.depth);
        QCOMPARE(other.nodes, first.nodes);
    }
    QVERIFY(first.nodes <= budget.nodes);
    QVERIFY(first.depth >= 2);
}

// A level's move is fixed by the seed; the levels below Hard do not always play Hard's move.
void TestEngineSearch::levelsAreSeeded() {
    engine::Engine engine;
    int easyDiffers = 0;
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        const Position position = randomPosition(200 + seed, 50 + static_cast<int>(seed), false);
        const engine::SearchResult easy = engine.play(position, engine::Level::Easy, seed);
        QCOMPARE(engine.play(position, engine::Level::Easy, seed).move, easy.move);
        QCOMPARE(engine.play(position, engine::Level::Medium, seed).move,
                 engine.play(position, engine::Level::Medium, seed).move);
        const engine::SearchResult hard = engine.play(position, engine::Level::Hard, seed);
        QVERIFY(position.isLegal(easy.move));
        QVERIFY(position.isLegal(hard.move));
        easyDiffers += easy.move != hard.move ? 1 : 0;
    }
    QVERIFY(easyDiffers > 0);
}

void TestEngineSearch::hardSolvesFromSixteen_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("empties");
    QTest::addColumn<bool>("packed");
    QTest::newRow("16 empties, spread") << 51U << 16 << false;
    QTest::newRow("16 empties, packed") << 52U << 16 << true;
    QTest::newRow("11 empties, spread") << 53U << 11 << false;
    QTest::newRow("17 empties, spread") << 54U << 17 << false;
    QTest::newRow("20 empties, spread") << 55U << 20 << false;
}

// Hard's budget solves every position from kHardSolveFrom empty cells down (the true value, and a move
// that keeps it), and above that searches as a plain node budget of its size does, node for node. (The
// time limit is left out here, so that a slow build cannot cut a search short.)
void TestEngineSearch::hardSolvesFromSixteen() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, empties);
    QFETCH(bool, packed);
    const Position position = randomPosition(seed, empties, packed);
    engine::Budget hard = engine::defaultBudget(engine::Level::Hard);
    QCOMPARE(hard.solveFrom, engine::kHardSolveFrom);
    hard.time = std::chrono::milliseconds(0);
    engine::Engine engine;
    const engine::SearchResult result = engine.search(position, hard);
    if (empties <= engine::kHardSolveFrom) {
        QVERIFY(result.exact);
        EmptiesGame reference;
        QCOMPARE(result.score, settledLead(position) + reference.value(position.empties()));
        const Position after = position.played(result.move);
        QCOMPARE(-(settledLead(after) + reference.value(after.empties())), result.score);
        return;
    }
    engine::Budget plain;
    plain.nodes = hard.nodes;
    const engine::SearchResult expected = engine.search(position, plain);
    QVERIFY(!result.exact);
    QCOMPARE(result.move, expected.move);
    QCOMPARE(result.score, expected.score);
    QCOMPARE(result.depth, expected.depth);
    QCOMPARE(result.nodes, expected.nodes);
}

// Budget::solveFrom solves beyond a node budget far too small for it; without it the same budget stops
// short of the solution.
void TestEngineSearch::solveFromLiftsTheNodeBudget() {
    const Position position = randomPosition(61, 14, false);
    engine::Budget budget;
    budget.nodes = 300;
    engine::Engine engine;
    const engine::SearchResult cut = engine.search(position, budget);
    QVERIFY(!cut.exact);
    QVERIFY(cut.nodes <= budget.nodes);
    budget.solveFrom = 14;
    const engine::SearchResult solved = engine.search(position, budget);
    QVERIFY(solved.exact);
    QVERIFY(solved.nodes > budget.nodes);
    EmptiesGame reference;
    QCOMPARE(solved.score, settledLead(position) + reference.value(position.empties()));
    budget.solveFrom = 13;
    QVERIFY(!engine.search(position, budget).exact);
}

QTEST_APPLESS_MAIN(TestEngineSearch)
#include "tst_engine_search.moc"
