// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the search board: cell numbering, neighbour masks, and random games through the rules and the
// cell sets side by side, position by position.
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "engine/bitboard.h"
#include "engine/position.h"
#include "engine/zobrist.h"
#include "game/game.h"

using engine::Bits;
using engine::Position;

namespace {

// Draws the board as ten rows of ten characters, '.' for an empty cell, then the side to move. A
// failed comparison can thus print both boards one above the other.
std::string describe(const Position& position) {
    std::string text;
    for (int row = 1; row <= game::kBoardSize; ++row) {
        for (int column = 1; column <= game::kBoardSize; ++column) {
            const game::CellContent content = position.content(game::cellAt(row, column));
            text += content == game::CellContent::Empty    ? '.'
                    : content == game::CellContent::Yellow ? 'Y'
                                                           : 'R';
        }
        text += '\n';
    }
    text += position.sideToMove() == game::Side::Yellow ? "Yellow to move" : "Red to move";
    return text;
}

}  // namespace

// The fixed tables and masks are tested first, then the set operations built on them, and last
// whole games that use them all. Qt Test runs the slots in the order of their declaration, so the
// first failure tends to point at the lowest layer that broke.
class TestEnginePosition : public QObject {
    Q_OBJECT

  private slots:
    void cellNumbering();
    void neighbourMasks();
    void dilation();
    void neighbourCounts();
    void setsAreChecked();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row added here.
    void randomGamesMatchTheRules_data();
    void randomGamesMatchTheRules();
};

void TestEnginePosition::cellNumbering() {
    int playable = 0;
    // Starts two below zero and ends two past the last cell, so bitOf must also answer -1 for
    // indices outside the board, not just for the border cells.
    for (game::CellIndex i = -2; i < game::kCellCount + 2; ++i) {
        const int b = engine::bitOf(i);
        if (!game::isPlayable(i)) {
            QCOMPARE(b, -1);
            continue;
        }
        ++playable;
        QVERIFY(b >= 0 && b < engine::kBitCount);
        QCOMPARE(engine::cellOf(b), i);
    }
    // The round trip above means that no two cells share a bit. With as many playable cells as
    // bits, no bit is left over either.
    QCOMPARE(playable, engine::kBitCount);
}

// Each mask holds exactly the playable cells among the eight offsets the rules visit.
void TestEnginePosition::neighbourMasks() {
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (!game::isPlayable(i)) {
            continue;
        }
        Bits expected = 0;
        // The border around the playable cells keeps i + offset inside the grid. For a corner,
        // five of the eight offsets land on that border and drop out, which leaves three.
        for (const int offset : game::kNeighbourOffsets) {
            const auto j = static_cast<game::CellIndex>(i + offset);
            if (game::isPlayable(j)) {
                expected |= engine::bitAt(engine::bitOf(j));
            }
        }
        QVERIFY2(engine::kNeighbours[engine::bitOf(i)] == expected, qPrintable(QString::number(i)));
    }
    // A corner has three neighbours, an edge cell five, an inner cell eight.
    QCOMPARE(engine::popcount(engine::kNeighbours[engine::bitOf(game::cellAt(1, 1))]), 3);
    QCOMPARE(engine::popcount(engine::kNeighbours[engine::bitOf(game::cellAt(1, 5))]), 5);
    QCOMPARE(engine::popcount(engine::kNeighbours[engine::bitOf(game::cellAt(10, 10))]), 3);
    QCOMPARE(engine::popcount(engine::kNeighbours[engine::bitOf(game::cellAt(5, 10))]), 5);
    QCOMPARE(engine::popcount(engine::kNeighbours[engine::bitOf(game::cellAt(4, 7))]), 8);
}

// The shift-based dilation of random sets equals the union of the cells and their masks.
void TestEnginePosition::dilation() {
    // A fixed seed gives the same sets on every run, so a failure can be repeated.
    std::mt19937_64 random(77);
    for (int round = 0; round < 200; ++round) {
        Bits set = 0;
        for (int b = 0; b < engine::kBitCount; ++b) {
            if (random() % 7 == 0) {
                set |= engine::bitAt(b);
            }
        }
        // Starts from the set itself because a dilation keeps its own cells, while a neighbour
        // mask leaves out the cell it belongs to.
        Bits expected = set;
        engine::forEachBit(set, [&](int b) { expected |= engine::kNeighbours[b]; });
        QVERIFY(engine::dilate(set) == expected);
    }
}

// The counts of all cells at once equal each cell's own count through its mask.
void TestEnginePosition::neighbourCounts() {
    std::mt19937_64 random(78);
    for (int round = 0; round < 200; ++round) {
        Bits set = 0;
        Bits mask = 0;
        for (int b = 0; b < engine::kBitCount; ++b) {
            // Both draws happen for every cell in every round, so the sequence of random numbers
            // does not depend on which rounds fill the board.
            set |= random() % 3 == 0 ? engine::bitAt(b) : 0;
            mask |= random() % 5 == 0 ? engine::bitAt(b) : 0;
        }
        // Some rounds fill the board, so that cells with all eight neighbours set occur.
        set = round % 10 == 0 ? engine::kAllCells & ~mask : set;
        const engine::NeighbourCounts counts = engine::neighbourCounts(set);
        int most = 0;
        for (int b = 0; b < engine::kBitCount; ++b) {
            const int count = engine::popcount(engine::kNeighbours[b] & set);
            QVERIFY((counts.exactly(count) & engine::bitAt(b)) != 0);
            // Goes one past each end of the possible counts 0 to 8: at least -1 or 0 must hold for
            // every cell, at least 9 for none.
            for (int least = -1; least <= 9; ++least) {
                QCOMPARE((counts.atLeast(least, engine::kAllCells) & engine::bitAt(b)) != 0, count >= least);
            }
            if ((mask & engine::bitAt(b)) != 0) {
                // Stays 0 when no masked cell has a neighbour in the set, and maxOver must then
                // return 0 too.
                most = std::max(most, count);
            }
        }
        QCOMPARE(counts.maxOver(mask), most);
    }
}

void TestEnginePosition::setsAreChecked() {
    const Bits a = engine::bitAt(3) | engine::bitAt(50);
    QVERIFY(Position::fromSets(a, engine::bitAt(4), game::Side::Red).has_value());
    // Bit 50 is in both sets, and a cell cannot hold two spiders.
    QVERIFY(!Position::fromSets(a, engine::bitAt(50), game::Side::Red).has_value());
    // The bits run from 0 to 99, so 100 is the first one off the board. The next line tries the
    // other set with the highest bit of 128.
    QVERIFY(!Position::fromSets(engine::bitAt(100), 0, game::Side::Yellow).has_value());
    QVERIFY(!Position::fromSets(0, engine::bitAt(127), game::Side::Yellow).has_value());
    const Position position = *Position::fromSets(a, engine::bitAt(4), game::Side::Red);
    // Three of the 100 cells are taken: bits 3 and 50 by Yellow, bit 4 by Red.
    QCOMPARE(position.emptyCount(), 97);
    // own() follows the side to move; with Red to move it is the second set.
    QVERIFY(position.own() == engine::bitAt(4));
    QVERIFY(!position.isLegal(engine::cellOf(3)));
    QVERIFY(position.isLegal(engine::cellOf(5)));
    // Index 0 is a border cell, while -1 and 200 lie outside the 144 cells of the grid, so isLegal
    // has to reject them before any lookup.
    QVERIFY(!position.isLegal(0));
    QVERIFY(!position.isLegal(-1));
    QVERIFY(!position.isLegal(200));
}

void TestEnginePosition::randomGamesMatchTheRules_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("games");
    // The U suffix matters: the value's type must match the std::uint32_t column. Each row plays
    // 1000 games of 100 moves.
    QTest::newRow("seed 1") << 1U << 1000;
    QTest::newRow("seed 2") << 2U << 1000;
    QTest::newRow("seed 3") << 3U << 1000;
}

// Every move goes through the rules and the cell sets; after each, the positions, the turned spiders, the
// conversions back to the rules' cells and the incremental hash must agree.
void TestEnginePosition::randomGamesMatchTheRules() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, games);
    std::mt19937 random(seed);
    for (int g = 0; g < games; ++g) {
        game::Game rules;
        rules.startUp();
        Position position;
        QVERIFY(position == Position::fromGame(rules));
        // Computed in full only here; afterwards the hash is carried from move to move, so an
        // error in one update would persist into later positions.
        std::uint64_t hash = engine::zobrist::hashOf(position);
        while (!position.isFull()) {
            game::CellIndex cell;
            do {
                // Draws from the whole grid, border included, and repeats until the cell is legal.
                // This ends because the board still has an empty cell.
                cell = static_cast<game::CellIndex>(random() % game::kCellCount);
            } while (!position.isLegal(cell));
            QVERIFY(rules.isEmpty(cell));
            // The turned cells and the mover's colour must be read before position is replaced
            // below, since hashAfter needs them as they were before the move.
            const Bits turned = position.turnedBy(cell);
            const int colour = position.sideToMove() == game::Side::Yellow ? 0 : 1;
            const game::Changes changes = rules.clickCell(cell);
            hash = engine::zobrist::hashAfter(hash, colour, engine::bitOf(cell), turned);
            position = position.played(cell);

            const Position fromRules = Position::fromGame(rules);
            QVERIFY2(position == fromRules,
                     (describe(position) + "\nthe rules:\n" + describe(fromRules)).c_str());
            Bits changed = 0;
            // The first entry is the clicked cell itself, which turnedBy does not count. A move
            // that turns nothing leaves an empty span and changed at 0.
            for (const game::CellIndex i : changes.cells().subspan(1)) {
                changed |= engine::bitAt(engine::bitOf(i));
            }
            QVERIFY(changed == turned);
            QCOMPARE(hash, engine::zobrist::hashOf(position));
            // fromBoard gets only the cells, so the comparison below also checks that the side to
            // move can be recovered from them.
            const std::optional<game::Game> rebuilt = game::Game::fromBoard(position.cells());
            QVERIFY(rebuilt.has_value());
            QVERIFY(Position::fromGame(*rebuilt) == position);
        }
        // Each move fills exactly one cell and turning empties none, so a full board means 100
        // moves.
        QCOMPARE(rules.moveCounter(), game::kPlayableCount);
        QCOMPARE(rules.yellowScore() - rules.redScore(), position.yellowLead());
    }
}

QTEST_APPLESS_MAIN(TestEnginePosition)
#include "tst_engine_position.moc"
