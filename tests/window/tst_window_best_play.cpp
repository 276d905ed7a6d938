// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of View → Show Best Play: the line below the form, what it says of positions near the end, how it
// follows the game, the window around it and what assistive tools hear of it. The solver runs on a thread.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/play_settings.h"
#include "app/program.h"
#include "box_answerer.h"
#include "game/game.h"
#include "play/game_controller.h"
#include "window/best_play_line.h"
#include "window/game_actions.h"
#include "window/game_form.h"
#include "window/main_window.h"
#include "window_clicks.h"

using window::BestPlayLine;

namespace {

// A line of every cell but `empties`, in an order that mixes the colours: the cells taken k at a time
// (k prime to 100) through the board row by row.
std::vector<game::CellIndex> lineAround(const QList<int>& empties, int k) {
    std::vector<game::CellIndex> moves;
    for (int n = 0; n < game::kPlayableCount; ++n) {
        const int m = n * k % game::kPlayableCount;
        const game::CellIndex cell = game::cellAt(m / game::kBoardSize + 1, m % game::kBoardSize + 1);
        if (!empties.contains(cell)) {
            moves.push_back(cell);
        }
    }
    return moves;
}

game::Game played(const std::vector<game::CellIndex>& moves) {
    game::Game g;
    g.startUp();
    for (const game::CellIndex cell : moves) {
        g.clickCell(cell);
    }
    return g;
}

int yellowLead(const game::Game& g) {
    int lead = 0;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        lead += g.isYellow(i) ? 1 : g.isRed(i) ? -1 : 0;
    }
    return lead;
}

// The final lead of Yellow with best play, by trying every order of the remaining moves on the rules
// themselves: for a handful of empty cells only.
int bruteForce(const game::Game& g) {
    const bool yellow = g.sideToMove() == game::Side::Yellow;
    std::optional<int> best;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (game::isPlayable(i) && g.isEmpty(i)) {
            game::Game next = g;
            next.clickCell(i);
            const int value = bruteForce(next);
            if (!best || (yellow ? value > *best : value < *best)) {
                best = value;
            }
        }
    }
    return best ? *best : yellowLead(g);
}

// Yellow's final lead with best play when no two empty cells lie within two steps of each other: filling
// one decides its own block of up to nine cells for the filler, and nothing else, so the sides take the
// largest blocks in turn; the cells in no block keep their colours.
int loneCellsValue(const game::Game& g, const QList<int>& empties) {
    const auto near = [](game::CellIndex a, game::CellIndex b, int steps) {
        return std::abs(a / 12 - b / 12) <= steps && std::abs(a % 12 - b % 12) <= steps;
    };
    std::vector<int> blocks;
    int settled = 0;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (!game::isPlayable(i)) {
            continue;
        }
        int blocksOn = 0;
        for (const int e : empties) {
            blocksOn += near(i, game::CellIndex(e), 1) ? 1 : 0;
        }
        [&] { QVERIFY(blocksOn <= 1); }();
        if (blocksOn == 0) {
            settled += g.isYellow(i) ? 1 : g.isRed(i) ? -1 : 0;
        }
    }
    for (const int e : empties) {
        int size = 0;
        for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
            size += game::isPlayable(i) && near(i, game::CellIndex(e), 1) ? 1 : 0;
        }
        blocks.push_back(size);
    }
    std::sort(blocks.begin(), blocks.end(), std::greater<>());
    int lead = settled;
    bool yellow = g.sideToMove() == game::Side::Yellow;
    for (const int size : blocks) {
        lead += yellow ? size : -size;
        yellow = !yellow;
    }
    return lead;
}

QList<int> cells(std::initializer_list<std::pair<int, int>> rowsAndColumns) {
    QList<int> list;
    for (const auto& [row, column] : rowsAndColumns) {
        list << game::cellAt(row, column);
    }
    return list;
}

// Rows and columns 1, 4, 7 and 10: sixteen cells three steps apart, whose blocks cover the board.
QList<int> loneGrid() {
    QList<int> list;
    for (const int row : {1, 4, 7, 10}) {
        for (const int column : {1, 4, 7, 10}) {
            list << game::cellAt(row, column);
        }
    }
    return list;
}

}  // namespace

class TestWindowBestPlay : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inTheViewMenu();
    void positionsNearTheEnd_data();
    void positionsNearTheEnd();
    void followsTheGame();
    void staleAnswerNeverShows();
    void windowGrowsByTheLineOnly();
    void toldToAssistiveTools();
    void closedWhileSolving();

  private:
    void start();
    void setShown(bool on);
    void open(const std::vector<game::CellIndex>& moves);
    BestPlayLine* line() const { return m_program->window().bestPlayLine(); }
    play::GameController& controller() const { return m_program->controller(); }
    QString expectedFor(const game::Game& g) const { return BestPlayLine::valueText(bruteForce(g)); }

    QTemporaryDir m_dir;
    std::unique_ptr<app::PlaySettings> m_settings;
    std::unique_ptr<app::Program> m_program;
    BoxAnswerer m_boxes;
};

void TestWindowBestPlay::initTestCase() {
    QVERIFY(m_dir.isValid());
    qApp->installEventFilter(&m_boxes);
}

void TestWindowBestPlay::init() {
    QFile::remove(m_dir.filePath(QStringLiteral("varnokel.conf")));
}

void TestWindowBestPlay::cleanup() {
    m_program.reset();
    m_settings.reset();
}

void TestWindowBestPlay::start() {
    m_program.reset();
    m_settings =
        std::make_unique<app::PlaySettings>(m_dir.filePath(QStringLiteral("varnokel.conf")), nullptr);
    m_program = std::make_unique<app::Program>(m_settings->stored(), m_settings.get());
    m_program->window().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_program->window()));
}

void TestWindowBestPlay::setShown(bool on) {
    QAction* action = m_program->actions().viewAction(&window::ViewOptions::showBestPlay);
    QVERIFY(action != nullptr);
    if (action->isChecked() != on) {
        action->trigger();
    }
    QCOMPARE(action->isChecked(), on);
}

void TestWindowBestPlay::open(const std::vector<game::CellIndex>& moves) {
    QVERIFY(controller().openGame(moves));
}

// Show Best Play stands among the View options, off at first, with a mnemonic of its own in the menu.
void TestWindowBestPlay::inTheViewMenu() {
    start();
    QAction* action = m_program->actions().viewAction(&window::ViewOptions::showBestPlay);
    QVERIFY(action->isCheckable());
    QVERIFY(!action->isChecked());
    QVERIFY(!action->statusTip().isEmpty());
    QMenu* view = m_program->window().menuBar()->actions().at(2)->menu();
    emit view->aboutToShow();
    QVERIFY(view->actions().contains(action));
    QList<QKeySequence> mnemonics;
    for (const QAction* a : view->actions()) {
        if (!a->isSeparator()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            QVERIFY2(!mnemonic.isEmpty() && !mnemonics.contains(mnemonic), qPrintable(a->text()));
            mnemonics << mnemonic;
        }
    }
}

void TestWindowBestPlay::positionsNearTheEnd_data() {
    QTest::addColumn<QList<int>>("empties");
    QTest::addColumn<int>("k");  // the order of the moves (see lineAround)
    QTest::addColumn<QString>("expected");
    QTest::newRow("full board") << QList<int>{} << 3 << "With best play Yellow wins by 4";
    QTest::newRow("last cell, a draw") << cells({{10, 10}}) << 7 << "With best play the game is a draw";
    QTest::newRow("two cells side by side")
        << cells({{5, 5}, {5, 6}}) << 13 << "With best play Yellow wins by 2";
    QTest::newRow("three in a corner")
        << cells({{1, 1}, {1, 2}, {2, 1}}) << 3 << "With best play Red wins by 6";
    QTest::newRow("a square of four")
        << cells({{3, 3}, {3, 4}, {4, 3}, {4, 4}}) << 19 << "With best play Yellow wins by 2";
    QTest::newRow("five on a diagonal")
        << cells({{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}) << 23 << "With best play Yellow wins by 10";
    QTest::newRow("six, far behind") << cells({{6, 6}, {6, 7}, {7, 6}, {7, 7}, {8, 8}, {1, 1}}) << 11
                                     << "With best play Red wins by 28";
    QTest::newRow("six, a draw") << cells({{6, 6}, {6, 7}, {7, 6}, {7, 7}, {8, 8}, {1, 1}}) << 1
                                 << "With best play the game is a draw";
    QTest::newRow("sixteen, the solver's first") << loneGrid() << 7 << "With best play the game is a draw";
    QTest::newRow("seventeen, out of reach")
        << (loneGrid() << game::cellAt(5, 5)) << 7 << "Best play is worked out from 16 empty cells on";
}

// Each position's line says how the game ends with best play, as trying every order of the moves finds;
// out of the solver's reach it says so.
void TestWindowBestPlay::positionsNearTheEnd() {
    QFETCH(QList<int>, empties);
    QFETCH(int, k);
    QFETCH(QString, expected);
    const std::vector<game::CellIndex> moves = lineAround(empties, k);
    const game::Game position = played(moves);
    // The table's values, found without the engine.
    if (empties.size() <= 6) {
        QCOMPARE(expectedFor(position), expected);
    } else if (empties.size() <= 16) {
        QCOMPARE(BestPlayLine::valueText(loneCellsValue(position, empties)), expected);
    }
    start();
    setShown(true);
    open(moves);
    QTRY_COMPARE(line()->text(), expected);
    QTRY_VERIFY(!line()->working());
    QCOMPARE(line()->text(), expected);
}

// The line follows take back, redo, a move on the board, a position chosen in the line and a new game.
void TestWindowBestPlay::followsTheGame() {
    start();
    setShown(true);
    const std::vector<game::CellIndex> moves = lineAround(cells({{3, 3}, {3, 4}, {4, 3}, {4, 4}}), 19);
    open(moves);
    const QString atEnd = expectedFor(played(moves));
    QTRY_COMPARE(line()->text(), atEnd);

    const std::vector<game::CellIndex> oneBack(moves.begin(), moves.end() - 1);
    const QString before = expectedFor(played(oneBack));
    QVERIFY(controller().canTakeBack());
    controller().takeBack();
    QCOMPARE(controller().game().moveCounter(), 95);
    QTRY_COMPARE(line()->text(), before);
    controller().redo();
    QTRY_COMPARE(line()->text(), atEnd);

    // A move on the board.
    std::vector<game::CellIndex> next = moves;
    next.push_back(game::cellAt(4, 4));
    window_clicks::clickCell(m_program->form(), game::cellAt(4, 4));
    QCOMPARE(controller().game().moveCounter(), 97);
    QTRY_COMPARE(line()->text(), expectedFor(played(next)));

    QVERIFY(controller().goTo(80));
    QTRY_COMPARE(line()->text(), BestPlayLine::outOfReachText());
    QVERIFY(controller().goTo(94));
    QTRY_COMPARE(line()->text(), expectedFor(played({moves.begin(), moves.begin() + 94})));

    controller().newGame();
    QTRY_COMPARE(line()->text(), BestPlayLine::outOfReachText());
}

// A position left before its answer came never shows that answer: a later position's stays.
void TestWindowBestPlay::staleAnswerNeverShows() {
    start();
    setShown(true);
    const QList<int> empties = cells({{1, 1}, {1, 2}, {2, 1}});
    const std::vector<game::CellIndex> moves = lineAround(empties, 3);
    open(moves);
    // At once, before the worker can answer: three moves back, then one forward.
    controller().takeBack();
    controller().takeBack();
    controller().takeBack();
    controller().redo();
    const std::vector<game::CellIndex> shown(moves.begin(), moves.end() - 2);
    const QString expected = expectedFor(played(shown));
    QTRY_VERIFY(!line()->working());
    QCOMPARE(line()->text(), expected);
    // Nothing later replaces it.
    QTest::qWait(50);
    QCOMPARE(line()->text(), expected);
}

// Off, the window has no status bar and is the form with the menu bar; on, it grows by the line's height
// and the form keeps its size. The choice is stored and holds at the next start.
void TestWindowBestPlay::windowGrowsByTheLineOnly() {
    start();
    window::MainWindow& window = m_program->window();
    QCOMPARE(line(), nullptr);
    QCOMPARE(window.findChild<QStatusBar*>(), nullptr);
    const int menu = window.menuBar()->height();
    QCOMPARE(window.size(), QSize(778, 642 + menu));

    setShown(true);
    QVERIFY(line() != nullptr);
    QTRY_VERIFY(line()->isVisible());
    QVERIFY(line()->height() > 0);
    QTRY_COMPARE(window.size(), QSize(778, 642 + menu + line()->height()));
    QCOMPARE(m_program->form().size(), QSize(778, 642));
    QCOMPARE(line()->geometry().top(), m_program->form().mapTo(&window, QPoint(0, 642)).y());

    start();
    QVERIFY(m_program->actions().view().showBestPlay);
    QVERIFY(line() != nullptr);
    QTRY_VERIFY(line()->isVisible());
    QTRY_COMPARE(line()->text(), BestPlayLine::outOfReachText());

    setShown(false);
    QCOMPARE(line(), nullptr);
    QTRY_COMPARE(m_program->window().findChild<QStatusBar*>(), nullptr);
    QTRY_COMPARE(m_program->window().size(), QSize(778, 642 + menu));
    start();
    QVERIFY(!m_program->actions().view().showBestPlay);
    QCOMPARE(line(), nullptr);
}

// The line is a status bar named for what it says, described by its words; each answer is told, even when
// its words stay, and the words for a position out of reach only when they come.
void TestWindowBestPlay::toldToAssistiveTools() {
    start();
    setShown(true);
    QLabel* words = line()->findChild<QLabel*>();
    QVERIFY(words != nullptr);
    const QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(line());
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Best play"));
    QTRY_COMPARE(line()->text(), BestPlayLine::outOfReachText());

    // What the line told assistive tools. (The offscreen platform has no accessibility of its own, so the
    // events themselves go nowhere there.)
    QSignalSpy told(line(), &BestPlayLine::announced);
    const auto namesTold = [&told] {
        QStringList names;
        for (const QList<QVariant>& t : told) {
            names << t.first().toString();
        }
        return names;
    };
    // Moves far from the end leave the words as they are: nothing is told.
    window_clicks::clickCell(m_program->form(), game::cellAt(5, 5));
    QCOMPARE(namesTold(), QStringList());

    const std::vector<game::CellIndex> moves = lineAround(cells({{1, 1}, {1, 2}, {2, 1}}), 3);
    open(moves);
    const QString value = expectedFor(played(moves));
    QTRY_COMPARE(namesTold(), QStringList{value});
    QCOMPARE(bar->text(QAccessible::Description), value);
    QCOMPARE(QAccessible::queryAccessibleInterface(words)->text(QAccessible::Name), value);

    // Back and forth: the same words again are news too.
    const QString before = expectedFor(played({moves.begin(), moves.end() - 1}));
    controller().takeBack();
    QTRY_COMPARE(namesTold(), (QStringList{value, before}));
    controller().redo();
    QTRY_COMPARE(namesTold(), (QStringList{value, before, value}));

    controller().newGame();
    QTRY_COMPARE(namesTold(), (QStringList{value, before, value, BestPlayLine::outOfReachText()}));
}

// Turning the line off or closing the window while the solver works ends the work; nothing of it comes
// later.
void TestWindowBestPlay::closedWhileSolving() {
    start();
    setShown(true);
    open(lineAround(cells({{2, 2},
                           {2, 3},
                           {2, 4},
                           {3, 2},
                           {3, 3},
                           {3, 4},
                           {4, 2},
                           {4, 3},
                           {4, 4},
                           {6, 6},
                           {6, 7},
                           {7, 6},
                           {7, 7},
                           {8, 8},
                           {9, 9},
                           {10, 10}}),
                    7));
    QVERIFY(line()->working());
    setShown(false);
    QCOMPARE(line(), nullptr);
    setShown(true);
    QVERIFY(line()->working());
    m_program->window().close();
    m_program.reset();
}

QTEST_MAIN(TestWindowBestPlay)
#include "tst_window_best_play.moc"
