// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the game's analysis window: opened from the menu and from the result box, its list of costliest
// moves, the plot's points and keys showing positions on the board, cancel, and a game that changes under it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

#include "app/program.h"
#include "play/game_analysis.h"
#include "play/game_controller.h"
#include "search_budgets.h"
#include "window/analysis/analysis_texts.h"
#include "window/analysis/analysis_window.h"
#include "window/analysis/margin_plot.h"
#include "window/controls/image_control.h"
#include "window/game_actions.h"
#include "window/game_form.h"
#include "window/main_window.h"
#include "window/texts.h"
#include "window_clicks.h"

using window::analysis::AnalysisWindow;
using Command = window::GameActions::Command;

Q_DECLARE_METATYPE(game::Side)

namespace {

using search_budgets::kPatience;

// A whole game's moves: the cells in an order that mixes the board, so that spiders turn.
std::vector<game::CellIndex> wholeGame() {
    std::vector<game::CellIndex> cells;
    for (int step = 0; step < 100; ++step) {
        const int k = (step * 37 + 11) % 100;
        cells.push_back(game::cellAt(1 + k / 10, 1 + k % 10));
    }
    return cells;
}

AnalysisWindow* openAnalysis() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* analysis = qobject_cast<AnalysisWindow*>(w); analysis != nullptr && analysis->isVisible()) {
            return analysis;
        }
    }
    return nullptr;
}

int analysisWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += qobject_cast<AnalysisWindow*>(w) != nullptr ? 1 : 0;
    }
    return count;
}

bool finished(const AnalysisWindow* w) {
    return w->gameAnalysis() != nullptr && w->gameAnalysis()->state() == play::GameAnalysis::State::Finished;
}

}  // namespace

class TestWindowAnalysis : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void costlyMoveLine_data();
    void costlyMoveLine();
    void menuOpensTheWindow();
    void listOfCostliestMoves();
    void plotPointsShowPositions();
    void plotKeysShowPositions();
    void cancelAndChangedGame();
    void resultBoxOffersAnalysis_data();
    void resultBoxOffersAnalysis();

  private:
    void start(const engine::Budget& budget = search_budgets::small());
    AnalysisWindow* analyseWholeGame();
    play::GameController& game() const { return m_program->controller(); }
    QAction* analyse() const { return m_program->actions().action(Command::AnalyseGame); }
    // The board shows the position after the first `moves` moves of the line.
    void verifyBoardAfter(std::size_t moves);

    std::unique_ptr<app::Program> m_program;
};

void TestWindowAnalysis::init() {
    start();
}

void TestWindowAnalysis::cleanup() {
    // The window goes with an analysis that may still run.
    m_program.reset();
    QCOMPARE(analysisWindows(), 0);
}

void TestWindowAnalysis::start(const engine::Budget& budget) {
    m_program.reset();
    m_program = std::make_unique<app::Program>();
    game().setBudget(budget);
    m_program->window().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_program->window()));
}

// The whole game but its last move, analysed in the window; null when the window did not finish it.
AnalysisWindow* TestWindowAnalysis::analyseWholeGame() {
    const std::vector<game::CellIndex> moves = wholeGame();
    if (!game().openGame({moves.begin(), moves.end() - 1})) {
        return nullptr;
    }
    analyse()->trigger();
    AnalysisWindow* w = openAnalysis();
    if (w == nullptr || !QTest::qWaitFor([w] { return finished(w); }, kPatience)) {
        return nullptr;
    }
    return w;
}

void TestWindowAnalysis::verifyBoardAfter(std::size_t moves) {
    QCOMPARE(game().history().movesMade(), moves);
    const engine::Position expected = play::linePositions(game()).at(moves);
    // Every cell shows what the position holds: no picture on an empty cell, one for each side's spiders.
    std::map<game::CellContent, window::PictureRef> pictures;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (!game::isPlayable(i)) {
            continue;
        }
        const game::CellContent content = expected.content(i);
        const window::PictureRef& shown = m_program->form().cell(i)->picture();
        QCOMPARE(shown == nullptr, content == game::CellContent::Empty);
        QVERIFY(pictures.emplace(content, shown).first->second == shown);
    }
    if (pictures.count(game::CellContent::Yellow) != 0 && pictures.count(game::CellContent::Red) != 0) {
        QVERIFY(pictures[game::CellContent::Yellow] != pictures[game::CellContent::Red]);
    }
}

void TestWindowAnalysis::costlyMoveLine_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<game::Side>("mover");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("best");
    QTest::addColumn<QString>("line");

    QTest::newRow("Yellow, plural")
        << 61 << game::Side::Yellow << int(game::cellAt(4, 7)) << 6 << int(game::cellAt(2, 3))
        << QStringLiteral("move 61, Yellow at row 4, column 7: cost 6 spiders; best was row 2, column 3");
    QTest::newRow("Red, singular")
        << 2 << game::Side::Red << int(game::cellAt(10, 10)) << 1 << int(game::cellAt(1, 1))
        << QStringLiteral("move 2, Red at row 10, column 10: cost 1 spider; best was row 1, column 1");
    QTest::newRow("Red, two")
        << 100 << game::Side::Red << int(game::cellAt(1, 10)) << 2 << int(game::cellAt(10, 1))
        << QStringLiteral("move 100, Red at row 1, column 10: cost 2 spiders; best was row 10, column 1");
    QTest::newRow("Yellow, singular")
        << 1 << game::Side::Yellow << int(game::cellAt(5, 5)) << 1 << int(game::cellAt(6, 6))
        << QStringLiteral("move 1, Yellow at row 5, column 5: cost 1 spider; best was row 6, column 6");
}

void TestWindowAnalysis::costlyMoveLine() {
    QFETCH(int, number);
    QFETCH(game::Side, mover);
    QFETCH(int, cell);
    QFETCH(int, cost);
    QFETCH(int, best);
    QFETCH(QString, line);
    QCOMPARE(window::analysis::costlyMoveLine(number, mover, cell, cost, best), line);
}

// Analyse Game applies once the line has a move; it opens the window, which analyses the game and plots a
// point for each move. Asked again for the same game it comes up with the same analysis.
void TestWindowAnalysis::menuOpensTheWindow() {
    QVERIFY(!analyse()->isEnabled());
    QCOMPARE(analysisWindows(), 0);
    window_clicks::clickCell(m_program->form(), game::cellAt(5, 5));
    QVERIFY(analyse()->isEnabled());
    m_program->actions().action(Command::TakeBack)->trigger();
    QCOMPARE(game().history().movesMade(), std::size_t(0));
    // The move taken back is still the game's line.
    QVERIFY(analyse()->isEnabled());

    AnalysisWindow* w = analyseWholeGame();
    QVERIFY(w != nullptr);
    QCOMPARE(analysisWindows(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Game Analysis"));
    QVERIFY(w->plot()->isVisible());
    QVERIFY(!w->progressBar()->isVisible());
    QCOMPARE(w->plot()->points().size(), std::size_t(99));
    QCOMPARE(w->plot()->points().front().number, 1);
    QCOMPARE(w->plot()->points().back().number, 99);
    // The last 16 moves leave positions solved exactly; the first ones are estimates.
    QVERIFY(w->plot()->points().back().exact);
    QVERIFY(!w->plot()->points().front().exact);
    QVERIFY(w->summaryLabel()->text().contains(QStringLiteral("on every value is exact.")));
    QVERIFY(w->plot()->accessibleDescription().contains(QStringLiteral("exact points")));

    play::GameAnalysis* analysis = w->gameAnalysis();
    analyse()->trigger();
    QCOMPARE(openAnalysis(), w);
    QCOMPARE(w->gameAnalysis(), analysis);
    QCOMPARE(analysisWindows(), 1);
    // Closed and opened again on the same game, it shows the same analysis.
    w->close();
    QVERIFY(openAnalysis() == nullptr);
    analyse()->trigger();
    QCOMPARE(openAnalysis(), w);
    QCOMPARE(w->gameAnalysis(), analysis);
}

// The list names each side's costliest moves, Yellow's first, most costly first, in the words of
// costlyMoveLine, each the move of the game that it names; choosing one shows the position before it.
void TestWindowAnalysis::listOfCostliestMoves() {
    AnalysisWindow* w = analyseWholeGame();
    QVERIFY(w != nullptr);
    const QListWidget* list = w->costlyMoves();
    const QRegularExpression form(QStringLiteral(
        R"(^move (\d+), (Yellow|Red) at (row \d+, column \d+): cost (\d+) spiders?; best was row \d+, column \d+$)"));
    QVERIFY(list->count() >= 2);
    QString side = QStringLiteral("Yellow");
    int lastCost = 101;
    int lines[2] = {0, 0};
    int chosen = -1;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        const QRegularExpressionMatch match = form.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const int number = match.captured(1).toInt();
        const int cost = match.captured(4).toInt();
        QCOMPARE(text.contains(QStringLiteral(" spiders;")), cost != 1);
        if (match.captured(2) != side) {
            QCOMPARE(match.captured(2), QStringLiteral("Red"));
            side = match.captured(2);
            lastCost = 101;
        }
        QVERIFY(cost >= 1 && cost <= lastCost);
        lastCost = cost;
        ++lines[side == QStringLiteral("Red") ? 1 : 0];
        const game::History::Move& move = game().history().moveAt(std::size_t(number - 1));
        QCOMPARE(window::texts::sideName(move.mover), side);
        QCOMPARE(match.captured(3), window::texts::cellName(move.cell));
        chosen = number;
    }
    QVERIFY(lines[0] <= 3 && lines[1] <= 3);
    QListWidgetItem* last = list->item(list->count() - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(last).center());
    verifyBoardAfter(std::size_t(chosen - 1));
}

// A click on a point shows the position after its move on the board.
void TestWindowAnalysis::plotPointsShowPositions() {
    AnalysisWindow* w = analyseWholeGame();
    QVERIFY(w != nullptr);
    window::analysis::MarginPlot* plot = w->plot();
    for (const int index : {0, 40, 97, 98}) {
        const QPoint at = plot->pointCentre(index).toPoint();
        QVERIFY(plot->rect().contains(at));
        QTest::mouseClick(plot, Qt::LeftButton, {}, at);
        QCOMPARE(plot->current(), index);
        verifyBoardAfter(std::size_t(plot->points()[std::size_t(index)].number));
        QVERIFY(w->pointLabel()->text().startsWith(
            QStringLiteral("After move %1, ").arg(plot->points()[std::size_t(index)].number)));
    }
}

// The arrow keys, Home and End move the current point; Return shows its position.
void TestWindowAnalysis::plotKeysShowPositions() {
    AnalysisWindow* w = analyseWholeGame();
    QVERIFY(w != nullptr);
    window::analysis::MarginPlot* plot = w->plot();
    QTest::keyClick(plot, Qt::Key_End);
    QTest::keyClick(plot, Qt::Key_Left);
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(plot->current(), 96);
    // What the plot says to a screen reader follows the current point.
    QVERIFY(plot->accessibleName().startsWith(QStringLiteral("After move 97, ")));
    QCOMPARE(plot->accessibleName(), w->pointLabel()->text());
    QCOMPARE(game().history().movesMade(), std::size_t(99));
    QTest::keyClick(plot, Qt::Key_Return);
    verifyBoardAfter(97);
    QTest::keyClick(plot, Qt::Key_Home);
    QTest::keyClick(plot, Qt::Key_Right);
    QTest::keyClick(plot, Qt::Key_Enter);
    verifyBoardAfter(2);
}

// Cancel ends a running analysis and says so; a game that changes under a running analysis stops it, and
// under a finished one marks it out of date. Analyse Game then analyses the game anew.
void TestWindowAnalysis::cancelAndChangedGame() {
    start(search_budgets::endless());
    QVERIFY(game().openGame({game::cellAt(5, 5), game::cellAt(5, 6), game::cellAt(6, 6)}));
    analyse()->trigger();
    AnalysisWindow* w = openAnalysis();
    QVERIFY(w != nullptr);
    QVERIFY(w->progressBar()->isVisible());
    QVERIFY(w->cancelButton()->isVisible());
    QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(w->gameAnalysis()->state(), play::GameAnalysis::State::Cancelled, kPatience);
    QCOMPARE(w->summaryLabel()->text(), window::analysis::cancelledText());
    QVERIFY(!w->progressBar()->isVisible());

    // Asked again, the window analyses anew; taking back changes no line and the analysis goes on.
    analyse()->trigger();
    QCOMPARE(w->gameAnalysis()->state(), play::GameAnalysis::State::Running);
    m_program->actions().action(Command::TakeBack)->trigger();
    QVERIFY(w->gameAnalysis()->running());
    QVERIFY(!w->stale());
    // Another move in place of the one taken back: the analysis stops and says why.
    window_clicks::clickCell(m_program->form(), game::cellAt(8, 8));
    QVERIFY(w->stale());
    QTRY_COMPARE_WITH_TIMEOUT(w->gameAnalysis()->state(), play::GameAnalysis::State::Cancelled, kPatience);
    QCOMPARE(w->summaryLabel()->text(), window::analysis::changedText());

    // A finished analysis is marked out of date by a new game, and its points show nothing any more.
    game().setBudget(search_budgets::small());
    analyse()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(finished(w), kPatience);
    QVERIFY(!w->stale());
    game().newGame();
    QVERIFY(w->stale());
    QVERIFY(!w->plot()->isEnabled());
    emit w->plot()->chosen(0);
    QCOMPARE(game().history().movesMade(), std::size_t(0));
}

void TestWindowAnalysis::resultBoxOffersAnalysis_data() {
    QTest::addColumn<bool>("check");
    QTest::newRow("checked") << true;
    QTest::newRow("left unchecked") << false;
}

// The result box keeps its one OK button as its default and offers the analysis in a check box: Return
// closes the box, and the analysis opens when the box was checked.
void TestWindowAnalysis::resultBoxOffersAnalysis() {
    QFETCH(bool, check);
    const std::vector<game::CellIndex> moves = wholeGame();
    QVERIFY(game().openGame({moves.begin(), moves.end() - 1}));
    QStringList seen;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        answer.stop();
        seen << box->windowTitle() << box->text();
        for (QAbstractButton* b : box->buttons()) {
            seen << b->text();
        }
        if (box->defaultButton() != nullptr) {
            seen << QStringLiteral("default ") + box->defaultButton()->text();
        }
        QVERIFY(box->checkBox() != nullptr);
        seen << box->checkBox()->text();
        box->checkBox()->setChecked(check);
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(5);
    window_clicks::clickCell(m_program->form(), moves.back());
    QTRY_VERIFY_WITH_TIMEOUT(!m_program->form().resultBoxOpen() && !seen.isEmpty(), kPatience);
    QVERIFY(!game().resultPending());
    QCOMPARE(seen.size(), 5);
    QCOMPARE(seen.mid(2), (QStringList{"OK", "default OK", "&Analyse this game"}));
    if (check) {
        AnalysisWindow* w = openAnalysis();
        QVERIFY(w != nullptr);
        QCOMPARE(w->gameAnalysis()->positions().size(), std::size_t(101));
        QTRY_VERIFY_WITH_TIMEOUT(finished(w), kPatience);
        QVERIFY(w->summaryLabel()->text().endsWith(QStringLiteral("From move 84 on every value is exact.")));
    } else {
        QTest::qWait(20);
        QCOMPARE(analysisWindows(), 0);
    }
}

QTEST_MAIN(TestWindowAnalysis)
#include "tst_window_analysis.moc"
