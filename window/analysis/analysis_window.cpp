// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window "Game Analysis": the analysis of the game's line as it runs, then its plot, its costliest
// moves and a summary.
#include "window/analysis/analysis_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "play/game_analysis.h"
#include "play/game_controller.h"
#include "window/analysis/analysis_texts.h"
#include "window/analysis/margin_plot.h"
#include "window/help/help_window.h"

namespace window::analysis {
namespace {

// The line of the list that names no move has no move index.
constexpr int kMoveRole = Qt::UserRole;

}  // namespace

// Builds the whole window once: the summary and status labels on top, then the running pane and
// the results pane, which take turns. showRunning() brings up the first, showFinished() the
// second, and showEnded() leaves both hidden so that its reason stands alone. The constructor
// starts no analysis; that is left to analyse().
AnalysisWindow::AnalysisWindow(play::GameController& controller, QWidget* parent)
    : QWidget(parent, Qt::Window), m_controller(controller) {
    setObjectName(QStringLiteral("gameAnalysis"));
    setWindowTitle(analysisTitle());
    auto* layout = new QVBoxLayout(this);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_summary);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->hide();
    layout->addWidget(m_status);

    m_running = new QWidget(this);
    auto* running = new QHBoxLayout(m_running);
    running->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(m_running);
    m_progress->setFormat(progressFormat());
    m_progress->setAccessibleName(analysingText());
    m_cancel = new QPushButton(cancelText(), m_running);
    // m_analysis is null until analyse() first runs. The window's text does not change here but in
    // the slot for the analysis's cancelled signal.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_analysis) {
            m_analysis->cancel();
        }
    });
    running->addWidget(m_progress, 1);
    running->addWidget(m_cancel);
    layout->addWidget(m_running);

    m_results = new QWidget(this);
    auto* results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    m_plot = new MarginPlot(m_results);
    m_plot->setObjectName(QStringLiteral("marginPlot"));
    m_plot->setAccessibleName(plotName());
    // Two separate signals: a change of the current point rewrites the text under the plot, while
    // a chosen point also moves the game's board.
    connect(m_plot, &MarginPlot::currentChanged, this, &AnalysisWindow::showPoint);
    connect(m_plot, &MarginPlot::chosen, this, &AnalysisWindow::choosePoint);
    results->addWidget(m_plot, 1);
    m_point = new QLabel(m_results);
    m_point->setObjectName(QStringLiteral("currentPoint"));
    results->addWidget(m_point);
    auto* title = new QLabel(costlyMovesTitle(), m_results);
    results->addWidget(title);
    m_list = new QListWidget(m_results);
    m_list->setObjectName(QStringLiteral("costlyMoves"));
    m_list->setAccessibleName(costlyMovesTitle());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    title->setBuddy(m_list);
    // The height of the window's own font is the unit for the spare half line of the list and for
    // the window's size below: a height of 16 opens it at 640 by 576.
    const int lineHeight = fontMetrics().height();
    // Room for the six lines of the costliest moves without a scroll bar.
    m_list->setFixedHeight(m_list->fontMetrics().lineSpacing() * 7 + 2 * m_list->frameWidth() +
                           lineHeight / 2);
    // A mouse gesture can emit both signals, so chooseMove() may run twice for one line; the
    // second run asks for the same position again.
    connect(m_list, &QListWidget::itemClicked, this, &AnalysisWindow::chooseMove);
    connect(m_list, &QListWidget::itemActivated, this, &AnalysisWindow::chooseMove);
    results->addWidget(m_list);
    m_results->hide();
    layout->addWidget(m_results, 1);
    layout->addStretch(0);

    help::addCloseButton(*this, *layout);

    // followGame() compares the two lines afresh whichever signal calls it, so it does not need to
    // know what changed.
    connect(&m_controller, &play::GameController::newGameStarted, this, &AnalysisWindow::followGame);
    connect(&m_controller, &play::GameController::positionRestored, this, &AnalysisWindow::followGame);
    connect(&m_controller, &play::GameController::moveMade, this, &AnalysisWindow::followGame);
    resize(lineHeight * 40, lineHeight * 36);
}

AnalysisWindow::~AnalysisWindow() = default;

// Takes the line as it is now and replaces the analysis held, unless that one is running or
// finished on exactly these positions. A cancelled or failed analysis does not count, so asking
// again for the same line starts it over.
void AnalysisWindow::analyse() {
    std::vector<engine::Position> positions = play::linePositions(m_controller);
    if (m_analysis && (m_analysis->running() || m_analysis->state() == play::GameAnalysis::State::Finished) &&
        m_analysis->positions() == positions) {
        return;
    }
    // The analysis before, if any, ends here: its thread stops and nothing more is heard of it.
    delete m_analysis.data();
    // The positions are moved into the analysis, so the code from here on reads them back through
    // m_analysis->positions(). The window is the parent of the analysis.
    m_analysis = new play::GameAnalysis(std::move(positions), this);
    connect(m_analysis, &play::GameAnalysis::progress, this, &AnalysisWindow::showProgress);
    connect(m_analysis, &play::GameAnalysis::finished, this, &AnalysisWindow::showFinished);
    // m_stale is read when the signal arrives, not when it is connected. followGame() sets it
    // before it cancels and so gets the text for a changed game; Cancel and closing the window
    // leave it false and get the plain one.
    connect(m_analysis, &play::GameAnalysis::cancelled, this,
            [this] { showEnded(m_stale ? changedText() : cancelledText()); });
    connect(m_analysis, &play::GameAnalysis::failed, this, [this] { showEnded(failedText()); });
    // The new analysis is of the present line, whatever was found about the one before.
    m_stale = false;
    showRunning();
    // The defaults stand unless the controller has a budget with a positive number of nodes; a
    // budget with 0 nodes changes nothing.
    engine::AnalysisOptions options = play::GameAnalysis::defaultOptions();
    // A budget set for the whole game (reproducible tests and measurements) holds for its analysis too.
    if (const std::optional<engine::Budget>& budget = m_controller.budget(); budget && budget->nodes > 0) {
        options.nodes = budget->nodes;
    }
    // Started last, when the signals are connected and the widgets reset, so that no early
    // progress is lost or overwritten by showRunning().
    m_analysis->start(options);
}

void AnalysisWindow::showRunning() {
    m_summary->setText(analysingText());
    m_status->hide();
    m_progress->setRange(0, static_cast<int>(m_analysis->positions().size()));
    m_progress->setValue(0);
    m_running->show();
    m_results->hide();
    // setPoints() drops the current point without emitting currentChanged, so showPoint() does not
    // run. The point's text and the plot's accessible name therefore have to be reset by hand
    // below.
    m_plot->setPoints({});
    // followGame() may have disabled the plot and the list when the analysis before went out of
    // date.
    m_plot->setEnabled(true);
    m_list->clear();
    m_list->setEnabled(true);
    m_point->clear();
    m_plot->setAccessibleName(plotName());
    m_cancel->setFocus();
}

void AnalysisWindow::showProgress(int done, int total) {
    // The maximum goes first, as QProgressBar ignores a value outside its range.
    m_progress->setMaximum(total);
    m_progress->setValue(done);
}

void AnalysisWindow::showEnded(const QString& why) {
    m_summary->setText(why);
    m_running->hide();
}

// Turns the figures of the finished analysis into plot points, the plot's description, the list
// and the summary, and then swaps the running pane for the results.
void AnalysisWindow::showFinished() {
    const std::vector<engine::Position>& positions = m_analysis->positions();
    const std::vector<engine::PositionValue>& values = m_analysis->values();
    const std::vector<engine::MoveFigures>& figures = m_analysis->figures();
    // Indexes into figures, Yellow's and then Red's; the loop below looks each move up here to
    // mark its point as costly.
    std::vector<std::size_t> costly = play::costliestMoves(figures, game::Side::Yellow);
    const std::vector<std::size_t> red = play::costliestMoves(figures, game::Side::Red);
    costly.insert(costly.end(), red.begin(), red.end());

    std::vector<PlotPoint> points;
    int exact = 0;
    int highest = 0;
    int lowest = 0;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const engine::MoveFigures& move = figures[k];
        // Moves without a known value get no point, so an index into points may differ from one
        // into figures. If the first move is unknown, point 0 has the number 2. Code that goes
        // from a point to its move must use number - 1.
        if (!move.known) {
            continue;
        }
        const int number = static_cast<int>(k) + 1;
        PlotPoint point;
        point.number = number;
        point.value = move.yellowAfter;
        point.exact = move.afterExact;
        point.costly = std::find(costly.begin(), costly.end(), k) != costly.end();
        // highest and lowest are indexes into points, and points.size() is the index this point is
        // about to get. The strict comparisons keep the earliest of equal values: 4, 8, 8 gives
        // index 1.
        if (points.empty() || point.value > points[std::size_t(highest)].value) {
            highest = static_cast<int>(points.size());
        }
        if (points.empty() || point.value < points[std::size_t(lowest)].value) {
            lowest = static_cast<int>(points.size());
        }
        exact += point.exact ? 1 : 0;
        points.push_back(point);
    }
    if (points.empty()) {
        m_plot->setAccessibleDescription(QString());
    } else {
        const PlotPoint& high = points[std::size_t(highest)];
        const PlotPoint& low = points[std::size_t(lowest)];
        m_plot->setAccessibleDescription(plotDescription(static_cast<int>(points.size()), exact, high.value,
                                                         high.number, low.value, low.number));
    }
    // The points are moved away here, so the description, which reads them, has to be made before.
    m_plot->setPoints(std::move(points));
    fillList();

    const bool ended = positions.back().isFull();
    int yellowLead = 0;
    int exactFrom = 0;
    if (ended) {
        // A full board gives the real result. Otherwise the value after the last move serves, or,
        // for a line without moves, the value of its one position. That value is seen from the
        // side to move: 3 with Red to move is -3 for Yellow.
        yellowLead = positions.back().yellowLead();
    } else if (!figures.empty()) {
        yellowLead = figures.back().yellowAfter;
    } else {
        yellowLead = positions.front().sideToMove() == game::Side::Yellow ? values.front().value
                                                                          : -values.front().value;
    }
    if (figures.empty()) {
        exactFrom = values.front().exact ? 1 : 0;
    } else {
        // firstOfExactRun() gives an index, and figures.size() when there is no such run. Index 49
        // becomes move 50, and no run becomes 0.
        const std::size_t first = play::firstOfExactRun(figures);
        exactFrom = first == figures.size() ? 0 : static_cast<int>(first) + 1;
    }
    m_summary->setText(summary(ended, yellowLead, exactFrom));
    m_running->hide();
    m_results->show();
    // Cancel, which was given the focus at the start, has just been hidden; the plot takes over
    // the keyboard.
    m_plot->setFocus();
}

void AnalysisWindow::fillList() {
    m_list->clear();
    const std::vector<engine::MoveFigures>& figures = m_analysis->figures();
    for (const game::Side side : {game::Side::Yellow, game::Side::Red}) {
        const std::vector<std::size_t> moves = play::costliestMoves(figures, side);
        if (moves.empty()) {
            auto* none = new QListWidgetItem(noCostlyMove(side), m_list);
            // Enabled but not selectable, and without data under kMoveRole, by which chooseMove()
            // knows that there is no move to show.
            none->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        for (const std::size_t k : moves) {
            const engine::MoveFigures& move = figures[k];
            auto* line = new QListWidgetItem(
                costlyMoveLine(static_cast<int>(k) + 1, move.mover, move.move, move.cost, move.bestMove),
                m_list);
            // The index from 0 is stored, while the text counts from 1: the line for move 61 holds
            // 60.
            line->setData(kMoveRole, static_cast<int>(k));
        }
    }
}

void AnalysisWindow::followGame() {
    if (!m_analysis) {
        return;
    }
    // Of the two tests below, the one of the sizes must come first: std::equal walks through the
    // analysed positions and would run past the end of a shorter line. With 10 positions analysed,
    // a line of 8 is stale, and one of 12 that begins with the same 10 is not.
    const std::vector<engine::Position> line = play::linePositions(m_controller);
    const std::vector<engine::Position>& analysed = m_analysis->positions();
    // A line that goes on from the one analysed keeps the analysis good for the moves it has.
    const bool stale =
        analysed.size() > line.size() || !std::equal(analysed.begin(), analysed.end(), line.begin());
    // The verdict can change both ways: when the game comes back to the line analysed, a finished
    // analysis becomes usable again and the code below enables its widgets.
    if (stale == m_stale) {
        return;
    }
    m_stale = stale;
    // m_stale is already set at this point, because the slot for cancelled chooses its text by it.
    if (stale && m_analysis->running()) {
        m_analysis->cancel();
        return;
    }
    if (m_analysis->state() == play::GameAnalysis::State::Finished) {
        m_status->setText(staleText());
        m_status->setVisible(stale);
        m_plot->setEnabled(!stale);
        m_list->setEnabled(!stale);
    }
}

void AnalysisWindow::showPoint(int index) {
    const std::vector<PlotPoint>& points = m_plot->points();
    // Index -1 means that no point is current, and empties the text.
    if (index < 0 || index >= static_cast<int>(points.size())) {
        m_point->clear();
        m_plot->setAccessibleName(plotName());
        return;
    }
    const PlotPoint& point = points[std::size_t(index)];
    const engine::MoveFigures& move = m_analysis->figures()[std::size_t(point.number - 1)];
    m_point->setText(pointLine(point.number, move.mover, move.move, point.value, point.exact));
    // The plot is named by its current point, so that a screen reader says each point as the keys reach it;
    // its description still sums the whole plot up.
    m_plot->setAccessibleName(m_point->text());
}

void AnalysisWindow::choosePoint(int index) {
    const std::vector<PlotPoint>& points = m_plot->points();
    // Numbers of the analysed line would lead to other positions once the game follows another
    // line.
    if (m_stale || index < 0 || index >= static_cast<int>(points.size())) {
        return;
    }
    // The position after the move.
    m_controller.goTo(std::size_t(points[std::size_t(index)].number));
}

void AnalysisWindow::chooseMove(QListWidgetItem* item) {
    const QVariant move = item != nullptr ? item->data(kMoveRole) : QVariant();
    if (m_stale || !move.isValid()) {
        return;
    }
    const int k = move.toInt();
    // The position before the move, with the move current in the plot.
    const std::vector<PlotPoint>& points = m_plot->points();
    // A move may have no point, and then the current point stays as it is. Where one is found,
    // setCurrent() leads to showPoint(), so the text under the plot describes the move chosen.
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (points[std::size_t(i)].number == k + 1) {
            m_plot->setCurrent(i);
        }
    }
    // Index k is also the number of moves played before this one: for move 61, k is 60 and the
    // board shows the position after move 60.
    m_controller.goTo(std::size_t(k));
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    // A running analysis takes every core but one: it stops with its window. A finished one stays.
    if (m_analysis && m_analysis->running()) {
        m_analysis->cancel();
    }
    QWidget::closeEvent(event);
}

AnalysisWindow* showAnalysis(play::GameController& controller, QWidget* parent) {
    AnalysisWindow* window = nullptr;
    // topLevelWidgets() includes hidden windows, so a window closed earlier is found again with
    // its analysis. Comparing the controllers' addresses keeps to one window for each game.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<AnalysisWindow*>(widget);
            w != nullptr && &w->controller() == &controller) {
            window = w;
            break;
        }
    }
    if (window == nullptr) {
        window = new AnalysisWindow(controller, parent != nullptr ? parent->window() : nullptr);
    }
    // Called before show(), so the window comes up with the right pane. Below, just the minimized
    // bit is cleared, and a maximized window stays maximized.
    window->analyse();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace window::analysis
