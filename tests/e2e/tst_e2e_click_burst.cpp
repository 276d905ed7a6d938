// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// End-to-end test of fast clicks: a burst of clicks on the real program's board, sent by one xdotool command
// with no pause at all between them, or with pauses shorter than the turns of the spiders a move turns, makes
// one move per click, in the order clicked.
//
// The server runs without a window manager. Window managers that focus or raise a window on a click (openbox
// does, whatever its configuration) hold a synchronous grab of the button over the window: the X server
// freezes the pointer at each press until the manager lets the press through, and the button events it
// queued meanwhile then go out with the pointer where it is by then. A click that follows the last one
// sooner than the manager answers is therefore reported at the next click's place, to this program as to
// any other (xev shows it too): that loss is the server's, and no program can tell the cells apart again.
#include <QDeadlineTimer>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "board_text.h"
#include "game/game.h"
#include "x_session.h"

Q_DECLARE_METATYPE(std::vector<game::CellIndex>)

class ClickBurstTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyClickMoves_data();
    void everyClickMoves();
};

namespace {

// The playable cells are 48 pixels wide from (72, 112) in the client area.
QRect cellRect(const QRect& client, game::CellIndex i) {
    return {client.x() + 72 + 48 * (game::columnOf(i) - 1), client.y() + 112 + 48 * (game::rowOf(i) - 1), 48,
            48};
}

// The board as the screen shows it: a cell with the yellow spider's yellow is Yellow, one with the red
// spider's red is Red, one with neither is empty; one with both (which no picture has) is left empty, so
// that the comparison shows it.
std::array<game::CellContent, game::kCellCount> boardOnScreen(const Shot& shot, const QRect& client) {
    std::array<game::CellContent, game::kCellCount> cells{};
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (!game::isPlayable(i)) {
            continue;
        }
        const QRect r = cellRect(client, i);
        const int yellow = shot.count(r, 255, 255, 0);
        const int red = shot.count(r, 255, 0, 0);
        cells[std::size_t(i)] = yellow > 400 && red == 0   ? game::CellContent::Yellow
                                : red > 100 && yellow == 0 ? game::CellContent::Red
                                                           : game::CellContent::Empty;
    }
    return cells;
}

std::vector<game::CellIndex> playableCells() {
    std::vector<game::CellIndex> cells;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (game::isPlayable(i)) {
            cells.push_back(i);
        }
    }
    return cells;
}

}  // namespace

void ClickBurstTest::initTestCase() {
    QVERIFY(!XSession::tool(QStringLiteral("import")).isEmpty());
}

void ClickBurstTest::everyClickMoves_data() {
    QTest::addColumn<std::vector<game::CellIndex>>("cells");
    QTest::addColumn<QString>("pause");  // seconds between two clicks; empty: none
    // No two of them neighbours, so that each shows its own mover's spider.
    std::vector<game::CellIndex> apart;
    for (int row = 1; row <= 10; row += 2) {
        for (int column = 1; column <= 10; column += 2) {
            apart.push_back(game::cellAt(row, column));
        }
    }
    QTest::newRow("25 cells apart, in reading order") << apart << QString();
    // Neighbours among them, so that moves turn spiders and the order of the clicks shows on the board.
    std::vector<game::CellIndex> shuffled = playableCells();
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(2026));
    shuffled.resize(40);
    QTest::newRow("40 cells, neighbours among them, shuffled") << shuffled << QString();
    // A click every 0.1 s, while the spiders the click before turned are still turning (for 0.25 s).
    shuffled.resize(30);
    QTest::newRow("30 of them, each while the last one's spiders turn") << shuffled << QStringLiteral("0.1");
    // All but the last, whose click would show the result box first.
    shuffled = playableCells();
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    shuffled.pop_back();
    QTest::newRow("99 cells, shuffled") << shuffled << QString();
}

void ClickBurstTest::everyClickMoves() {
    QFETCH(std::vector<game::CellIndex>, cells);
    QFETCH(QString, pause);
    XSession session;
    XSession::Options options;
    options.windowManager = false;
    const QString trouble = session.start(options);
    QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    // The form alone in the window, where the cells are read off the screenshot.
    QVERIFY(session.writeSettings(QStringList{QStringLiteral("menubar=false")}));
    const QString errors = session.homePath() + QStringLiteral("/errors.txt");
    const QString window = session.startProgram(QStringLiteral(VARNOKEL_EXECUTABLE), {}, {}, errors);
    QVERIFY2(!window.isEmpty(), "the game shows its window");
    const QRect client = session.clientGeometry(window);
    QCOMPARE(client.size(), QSize(778, 642));

    game::Game expected;
    expected.startUp();
    QStringList burst;
    for (game::CellIndex i : cells) {
        const QPoint centre = cellRect(client, i).center();
        burst << QStringLiteral("mousemove") << QString::number(centre.x()) << QString::number(centre.y())
              << QStringLiteral("click") << QStringLiteral("--delay") << QStringLiteral("0")
              << QStringLiteral("1");
        if (!pause.isEmpty()) {
            burst << QStringLiteral("sleep") << pause;
        }
        QVERIFY(!expected.clickCell(i).cells().empty());
    }
    // Off the window afterwards, so that no spider cursor stands over a cell in the screenshot.
    burst << QStringLiteral("mousemove") << QStringLiteral("1") << QStringLiteral("1");
    const ToolRun sent = session.runTool(QStringLiteral("xdotool"), burst);
    QVERIFY2(sent.ok(), qPrintable(sent.summary()));

    std::array<game::CellContent, game::kCellCount> want{};
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        want[std::size_t(i)] = expected.content(i);
    }
    // The program may still be working through the burst (a sanitizer build is slow), and the spiders the
    // last move turned still turning for a quarter of a second: the board is read until it shows every move.
    const QString wanted = BoardText::print(want);
    QString shown;
    QDeadlineTimer deadline(20000);
    do {
        QTest::qWait(100);
        shown = BoardText::print(boardOnScreen(session.screenshot(), client));
    } while (shown != wanted && !deadline.hasExpired());
    QVERIFY2(shown == wanted,
             qPrintable(QStringLiteral("the board shows\n%1\ninstead of\n%2\n").arg(shown, wanted)));
    QFile said(errors);
    QVERIFY(said.open(QIODevice::ReadOnly));
    QVERIFY2(session.program()->state() == QProcess::Running, said.readAll().constData());
}

QTEST_GUILESS_MAIN(ClickBurstTest)
#include "tst_e2e_click_burst.moc"
