// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the window's one road for moves: the game before each move, the locked board, and showing a
// whole game again.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

#include "box_answerer.h"
#include "window/form1.h"
#include "window/image_control.h"
#include "window_clicks.h"
#include "window_shown.h"

using window::Form1;

Q_DECLARE_METATYPE(Form1::MoveOrigin)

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
    void showGameRestoresEverything_data();
    void showGameRestoresEverything();

  private:
    std::unique_ptr<Form1> m_form;
    BoxAnswerer m_boxes;
};

void TestWindowMoves::init() {
    qApp->installEventFilter(&m_boxes);
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestWindowMoves::cleanup() {
    m_form.reset();
    qApp->removeEventFilter(&m_boxes);
}

// In the signal of each move the window tells the game as it stood before that move; a click that changes
// nothing leaves it alone.
void TestWindowMoves::gameBeforeEachMove() {
    std::vector<game::Game> before;
    connect(m_form.get(), &Form1::movePlayed, this, [&] { before.push_back(m_form->gameBeforeLastMove()); });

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
    QCOMPARE(m_form->gameBeforeLastMove().moveCounter(), 1);
}

void TestWindowMoves::lockedBoard_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<Form1::MoveOrigin>("origin");
    QTest::addColumn<bool>("moves");
    QTest::newRow("board, unlocked") << false << Form1::MoveOrigin::Board << true;
    QTest::newRow("board, locked") << true << Form1::MoveOrigin::Board << false;
    QTest::newRow("program, locked") << true << Form1::MoveOrigin::Program << true;
}

void TestWindowMoves::lockedBoard() {
    QFETCH(bool, locked);
    QFETCH(Form1::MoveOrigin, origin);
    QFETCH(bool, moves);

    QSignalSpy played(m_form.get(), &Form1::movePlayed);
    m_form->setBoardLocked(locked);
    const Shown start = Shown::of(*m_form);
    QCOMPARE(m_form->playCell(64, origin), moves);
    QCOMPARE(played.size(), moves ? 1 : 0);
    QCOMPARE(m_form->game().isYellow(64), moves);
    QCOMPARE(m_form->cell(64)->picture() == start.pictures[64], !moves);
    // The mouse takes the same road.
    window_clicks::clickCell(*m_form, 65);
    QCOMPARE(m_form->game().isEmpty(65), locked);
}

void TestWindowMoves::showGameRestoresEverything_data() {
    QTest::addColumn<int>("movesBefore");
    QTest::addColumn<int>("movesAfter");
    QTest::newRow("early in the game") << 3 << 20;
    QTest::newRow("a finished game, after a new one began") << 100 << 0;
}

// A game taken from the window and shown again after other moves (and a new game) looks exactly as it
// did: pictures, cursors, Image4 and scores.
void TestWindowMoves::showGameRestoresEverything() {
    QFETCH(int, movesBefore);
    QFETCH(int, movesAfter);

    const std::vector<game::CellIndex> order = cellsInOrder();
    for (int m = 0; m < movesBefore; ++m) {
        window_clicks::clickCell(*m_form, order[std::size_t(m)]);
    }
    window_clicks::moveOverCell(*m_form, 90);
    const game::Game saved = m_form->game();
    const Shown shown = Shown::of(*m_form);

    window_clicks::clickAt(*m_form,
                           window_clicks::centreIn(m_form.get(), m_form->controls().widget(u"Command1")));
    for (int m = 0; m < movesAfter; ++m) {
        window_clicks::clickCell(*m_form, order[std::size_t(99 - m)]);
    }
    window_clicks::moveOverCell(*m_form, 91);
    QVERIFY(Shown::of(*m_form) != shown);

    QSignalSpy restored(m_form.get(), &Form1::gameRestored);
    m_form->showGame(saved);
    QCOMPARE(restored.size(), 1);
    QVERIFY(Shown::of(*m_form) == shown);
    QCOMPARE(m_form->game().moveCounter(), movesBefore);
}

QTEST_MAIN(TestWindowMoves)
#include "tst_window_moves.moc"
