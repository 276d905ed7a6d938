// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the one road for moves, from the window to the game's owner and back: the game before each move,
// a board that takes no moves while another player has the turn, and a whole game shown again.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/program.h"
#include "box_answerer.h"
#include "hand_player.h"
#include "play/game_controller.h"
#include "window/controls/image_control.h"
#include "window/game_window.h"
#include "window_clicks.h"
#include "window_shown.h"

namespace {

// The playable cells row by row.
std::vector<game::CellIndex> cellsInOrder() {
    std::vector<game::CellIndex> cells;
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            cells.push_back(game::cellAt(row, column));
        }
    }
    return cells;
}

}  // namespace

class TestWindowMoves : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void gameBeforeEachMove();
    void lockedBoard_data();
    void lockedBoard();
    void gameShownAgain_data();
    void gameShownAgain();

  private:
    play::GameController& game() const { return m_program->controller(); }

    std::unique_ptr<app::Program> m_program;
    window::GameWindow* m_form = nullptr;
    BoxAnswerer m_boxes;
};

void TestWindowMoves::init() {
    qApp->installEventFilter(&m_boxes);
    m_program = std::make_unique<app::Program>();
    m_form = &m_program->window();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestWindowMoves::cleanup() {
    m_form = nullptr;
    m_program.reset();
    qApp->removeEventFilter(&m_boxes);
}

// With each move the owner keeps the game as it stood before that move; a click that changes nothing leaves
// it alone.
void TestWindowMoves::gameBeforeEachMove() {
    std::vector<game::Game> before;
    connect(&game(), &play::GameController::moveMade, this,
            [&] { before.push_back(game().history().lastMove()->before); });

    window_clicks::clickCell(*m_form, 50);
    window_clicks::moveOverCell(*m_form, 90);
    window_clicks::clickCell(*m_form, 50);  // filled: no move
    window_clicks::clickCell(*m_form, 51);

    QCOMPARE(before.size(), std::size_t(2));
    QCOMPARE(before[0].moveCounter(), 0);
    QVERIFY(before[0].isEmpty(50));
    QCOMPARE(before[1].moveCounter(), 1);
    QVERIFY(before[1].isYellow(50));
    QVERIFY(before[1].isEmpty(51));
    // The cursor the mouse gave cell 90 between the moves belongs to the game before the second.
    QCOMPARE(before[0].cursorSide(90), std::nullopt);
    QCOMPARE(before[1].cursorSide(90), game::Side::Red);
    QCOMPARE(game().history().lastMove()->before.moveCounter(), 1);
}

void TestWindowMoves::lockedBoard_data() {
    QTest::addColumn<bool>("locked");        // another player has Yellow's turn
    QTest::addColumn<bool>("fromTheBoard");  // else the move is that other player's
    QTest::addColumn<bool>("moves");
    QTest::newRow("board, unlocked") << false << true << true;
    QTest::newRow("board, locked") << true << true << false;
    QTest::newRow("the player to move, locked") << true << false << true;
}

// While another player has the turn the board takes no move, by key or by mouse; that player's move takes
// the same road as a click and shows as one.
void TestWindowMoves::lockedBoard() {
    QFETCH(bool, locked);
    QFETCH(bool, fromTheBoard);
    QFETCH(bool, moves);

    HandPlayer other;
    if (locked) {
        game().seat(game::Side::Yellow, &other);
    }
    QCOMPARE(m_form->boardTakesMoves(), !locked);
    QSignalSpy played(&game(), &play::GameController::moveMade);
    const Shown start = Shown::of(*m_form);
    if (fromTheBoard) {
        game().person().choose(64);
    } else {
        other.move(64);
    }
    QCOMPARE(played.size(), moves ? 1 : 0);
    QCOMPARE(m_form->game().isYellow(64), moves);
    QCOMPARE(m_form->cell(64)->picture() == start.pictures[64], !moves);
    // The mouse takes the same road: Red's turn is the person's now, unless Yellow's is still open.
    window_clicks::clickCell(*m_form, 65);
    QCOMPARE(m_form->game().isEmpty(65), locked && !moves);
}

void TestWindowMoves::gameShownAgain_data() {
    QTest::addColumn<int>("movesBefore");
    QTest::addColumn<int>("movesAfter");
    QTest::addColumn<bool>("byTakeBack");  // else opened again after a new game
    QTest::newRow("taken back, early in the game") << 3 << 20 << true;
    QTest::newRow("a finished game opened again, after a new one began") << 100 << 7 << false;
}

// A game shown again after other moves (and a new game) looks exactly as it did: pictures, Image4 and
// scores, and after a take-back the cursors too, as they were right before the next move.
void TestWindowMoves::gameShownAgain() {
    QFETCH(int, movesBefore);
    QFETCH(int, movesAfter);
    QFETCH(bool, byTakeBack);

    const std::vector<game::CellIndex> order = cellsInOrder();
    std::vector<game::CellIndex> played;
    for (int m = 0; m < movesBefore; ++m) {
        window_clicks::clickCell(*m_form, order[std::size_t(m)]);
        played.push_back(order[std::size_t(m)]);
    }
    QTRY_VERIFY(!m_form->resultBoxOpen());
    window_clicks::moveOverCell(*m_form, 90);
    // The pointer is where the next click will be: a take-back returns to the game right before that move.
    window_clicks::moveOverCell(*m_form, order[99]);
    const game::Game saved = m_form->game();
    const Shown shown = Shown::of(*m_form);

    if (!byTakeBack) {
        window_clicks::clickAt(*m_form,
                               window_clicks::centreIn(m_form, m_form->controls().widget(u"Command1")));
    }
    for (int m = 0; m < movesAfter; ++m) {
        window_clicks::clickCell(*m_form, order[std::size_t(99 - m)]);
    }
    window_clicks::moveOverCell(*m_form, 91);
    QVERIFY(Shown::of(*m_form) != shown);

    QSignalSpy restored(&game(), &play::GameController::positionRestored);
    if (byTakeBack) {
        for (int m = 0; m < movesAfter; ++m) {
            QVERIFY(game().canTakeBack());
            game().takeBack();
        }
    } else {
        QVERIFY(game().openGame(played));
    }
    QCOMPARE(restored.size(), byTakeBack ? movesAfter : 1);
    if (byTakeBack) {
        QVERIFY(Shown::of(*m_form) == shown);
    } else {
        // The mouse's cursors are no part of the moves.
        QVERIFY(Shown::of(*m_form).withoutCursors() == shown.withoutCursors());
    }
    QCOMPARE(m_form->game().moveCounter(), movesBefore);
    QCOMPARE(m_form->game().yellowScore(), saved.yellowScore());
    QCOMPARE(m_form->game().redScore(), saved.redScore());
}

QTEST_MAIN(TestWindowMoves)
#include "tst_window_moves.moc"
