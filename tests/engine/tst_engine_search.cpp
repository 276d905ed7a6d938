// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the search: exact endgames against a brute-force minimax, legal play through the rules, wins
// found in hand-made endgames, reproducible node budgets and the levels.
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board_text.h"
#include "engine/endgame_solver.h"
#include "engine/engine.h"
#include "engine/position.h"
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

// The brute force: a plain 12 x 12 grid and every order of the remaining moves, no pruning, no sharing.
struct Grid {
    std::array<char, game::kCellCount> cells{};
};

// The best final lead (own spiders minus the other's) for the side `mover` ('Y' or 'R') to move.
int bruteForce(Grid& grid, char mover) {
    const char other = mover == 'Y' ? 'R' : 'Y';
    int best = -1000;
    bool moved = false;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (!game::isPlayable(i) || grid.cells[i] != '.') {
            continue;
        }
        moved = true;
        std::array<game::CellIndex, 8> turned{};
        int count = 0;
        grid.cells[i] = mover;
        for (const int offset : game::kNeighbourOffsets) {
            if (grid.cells[i + offset] == other) {
                grid.cells[i + offset] = mover;
                turned[count++] = static_cast<game::CellIndex>(i + offset);
            }
        }
        best = std::max(best, -bruteForce(grid, other));
        for (int n = 0; n < count; ++n) {
            grid.cells[turned[n]] = other;
        }
        grid.cells[i] = '.';
    }
    if (moved) {
        return best;
    }
    int lead = 0;
    for (const char cell : grid.cells) {
        lead += cell == mover ? 1 : cell == other ? -1 : 0;
    }
    return lead;
}

Grid gridOf(const Position& position) {
    Grid grid;
    const auto cells = position.cells();
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        grid.cells[i] = cells[i] == game::CellContent::Yellow ? 'Y'
                        : cells[i] == game::CellContent::Red  ? 'R'
                                                              : '.';
    }
    return grid;
}

char letterOf(game::Side side) {
    return side == game::Side::Yellow ? 'Y' : 'R';
}

// A seeded random position with `empties` empty cells, spread over the board or packed into a small
// square (where the moves interact the most); the side to move follows from the number of spiders.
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
    void fullBoard();
    void regions_data();
    void regions();
    void legalThroughTheRules_data();
    void legalThroughTheRules();
    void findsTheWin_data();
    void findsTheWin();
    void nodeBudgetIsReproducible();
    void levelsAreSeeded();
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

void TestEngineSearch::regions_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("regionCount");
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
                                           << 6 << 3;
    QTest::newRow("full board") << QStringLiteral("YRYRYRYRYR\n").repeated(10) << 0 << 0;
}

// Regions and lone cells against a plain flood fill over rows and columns.
void TestEngineSearch::regions() {
    QFETCH(QString, board);
    QFETCH(int, regionCount);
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
    QCOMPARE(regions, regionCount);
    Bits odd = 0;
    Bits lone = 0;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        Bits expected = 0;
        for (std::size_t m = 0; m < cells.size(); ++m) {
            expected |= label[m] == label[n] ? engine::bitAt(cells[m]) : 0;
        }
        QVERIFY(engine::regionOf(cells[n], empties) == expected);
        odd |= engine::popcount(expected) % 2 == 1 ? engine::bitAt(cells[n]) : 0;
        lone |= expected == engine::bitAt(cells[n]) ? engine::bitAt(cells[n]) : 0;
    }
    QVERIFY(engine::oddRegions(empties) == odd);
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

QTEST_APPLESS_MAIN(TestEngineSearch)
#include "tst_engine_search.moc"
