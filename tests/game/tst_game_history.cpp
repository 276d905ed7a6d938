// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the move history: taking back, making again, and forgetting what a new move replaces.
#include <QTest>
#include <cstdint>
#include <random>
#include <vector>

#include "board_text.h"
#include "game/game.h"
#include "game/history.h"

using game::CellIndex;
using game::Game;
using game::History;

namespace {

Game startedGame() {
    Game game;
    game.startUp();
    return game;
}

// Plays cell i on `game`, recording it in `history` as a fresh move.
void play(Game& game, History& history, CellIndex i) {
    const Game before = game;
    QVERIFY(!game.clickCell(i).cells().empty());
    history.record(before, i);
}

QString boardOf(const Game& game) {
    std::array<game::CellContent, game::kCellCount> cells{};
    for (CellIndex i = 0; i < game::kCellCount; ++i) {
        cells[std::size_t(i)] = game.content(i);
    }
    return BoardText::print(cells);
}

}  // namespace

class TestGameHistory : public QObject {
    Q_OBJECT

  private slots:
    void takeBackAndRedo();
    void newMoveForgetsTheUndone();
    void countsOutOfRange_data();
    void countsOutOfRange();
    void randomTakeBacksMatchReplays_data();
    void randomTakeBacksMatchReplays();
};

// Taking back two of three moves gives the game after the first, cursors included; making them again
// brings the game back, move by move.
void TestGameHistory::takeBackAndRedo() {
    History history;
    Game game = startedGame();
    play(game, history, 50);
    game.moveOverCell(90);  // the cursor the mouse gave a cell between moves
    const Game afterFirst = game;
    play(game, history, 51);
    play(game, history, 63);
    const Game afterThird = game;
    QCOMPARE(history.movesMade(), std::size_t(3));
    QCOMPARE(history.lastMove()->cell, CellIndex(63));
    QCOMPARE(history.lastMove()->mover, game::Side::Yellow);

    const Game* back = history.takeBack(2);
    QVERIFY(back != nullptr);
    QVERIFY2(*back == afterFirst, qPrintable(boardOf(*back)));
    QCOMPARE(back->cursorSide(90), game::Side::Red);
    QCOMPARE(history.movesMade(), std::size_t(1));
    QCOMPARE(history.movesUndone(), std::size_t(2));
    QCOMPARE(history.lastMove()->cell, CellIndex(50));

    game = *back;
    for (const CellIndex expected : {CellIndex(51), CellIndex(63)}) {
        QVERIFY(history.nextRedo() != nullptr);
        QCOMPARE(history.nextRedo()->cell, expected);
        const Game before = game;
        game.clickCell(expected);
        history.redone(before);
    }
    QVERIFY(game == afterThird);
    QCOMPARE(history.nextRedo(), nullptr);
    QCOMPARE(history.movesMade(), std::size_t(3));
    // With nothing to redo, a redo notice changes nothing.
    history.redone(game);
    QCOMPARE(history.movesMade(), std::size_t(3));
}

// A move other than the redo after a take-back forgets the moves taken back; a new game forgets all.
void TestGameHistory::newMoveForgetsTheUndone() {
    History history;
    Game game = startedGame();
    for (const CellIndex i : {50, 51, 63, 64}) {
        play(game, history, i);
    }
    game = *history.takeBack(3);
    play(game, history, 100);
    QCOMPARE(history.movesMade(), std::size_t(2));
    QCOMPARE(history.movesUndone(), std::size_t(0));
    QCOMPARE(history.nextRedo(), nullptr);
    QCOMPARE(history.takeBack(1)->moveCounter(), 1);

    history.clear();
    QCOMPARE(history.movesMade(), std::size_t(0));
    QCOMPARE(history.movesUndone(), std::size_t(0));
    QCOMPARE(history.lastMove(), nullptr);
}

void TestGameHistory::countsOutOfRange_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one more than made") << 4;
    QTest::newRow("far beyond") << 1000;
}

void TestGameHistory::countsOutOfRange() {
    QFETCH(int, count);
    History history;
    Game game = startedGame();
    for (const CellIndex i : {50, 51, 63}) {
        play(game, history, i);
    }
    QCOMPARE(history.takeBack(std::size_t(count)), nullptr);
    QCOMPARE(history.movesMade(), std::size_t(3));
    QCOMPARE(history.movesUndone(), std::size_t(0));
}

void TestGameHistory::randomTakeBacksMatchReplays_data() {
    QTest::addColumn<std::uint32_t>("seed");
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
}

// Random moves, take-backs and redos through whole games: the game a take-back returns is always the game
// that replaying the remaining moves from the start gives.
void TestGameHistory::randomTakeBacksMatchReplays() {
    QFETCH(std::uint32_t, seed);
    std::mt19937 random(seed);
    History history;
    Game game = startedGame();
    std::vector<CellIndex> line;  // the moves made, as the history should know them
    std::vector<CellIndex> undone;
    for (int step = 0; step < 600; ++step) {
        const unsigned roll = random() % 10;
        if (roll < 2 && !line.empty()) {
            const std::size_t count = 1 + random() % std::min<std::size_t>(line.size(), 3);
            const Game* back = history.takeBack(count);
            QVERIFY(back != nullptr);
            for (std::size_t k = 0; k < count; ++k) {
                undone.push_back(line.back());
                line.pop_back();
            }
            Game replayed = startedGame();
            for (const CellIndex i : line) {
                replayed.clickCell(i);
            }
            // The cursors depend on the mouse, which this game never moves: the rest must be equal.
            QVERIFY2(back->moveCounter() == replayed.moveCounter() && boardOf(*back) == boardOf(replayed) &&
                         back->indicator() == replayed.indicator() &&
                         back->yellowScore() == replayed.yellowScore() &&
                         back->redScore() == replayed.redScore(),
                     qPrintable(QStringLiteral("step %1:\n%2\nreplayed:\n%3")
                                    .arg(step)
                                    .arg(boardOf(*back), boardOf(replayed))));
            game = *back;
        } else if (roll < 4 && !undone.empty()) {
            QCOMPARE(history.nextRedo()->cell, undone.back());
            const Game before = game;
            game.clickCell(undone.back());
            history.redone(before);
            line.push_back(undone.back());
            undone.pop_back();
        } else if (game.moveCounter() < game::kPlayableCount) {
            std::vector<CellIndex> empty;
            for (CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
                if (game::isPlayable(i) && game.isEmpty(i)) {
                    empty.push_back(i);
                }
            }
            play(game, history, empty[random() % empty.size()]);
            line.push_back(history.lastMove()->cell);
            undone.clear();
        } else {
            history.clear();
            game.newGame();
            line.clear();
            undone.clear();
        }
        QCOMPARE(history.movesMade(), line.size());
        QCOMPARE(history.movesUndone(), undone.size());
    }
}

QTEST_MAIN(TestGameHistory)
#include "tst_game_history.moc"
