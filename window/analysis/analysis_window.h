// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window "Game Analysis": the analysis of the game's line as it runs, then its plot, its costliest
// moves and a summary.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "play/game_analysis.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace play {
class GameController;
}

namespace window::analysis {

class MarginPlot;

/// A window of its own beside the game that analyses the game's line (see play::GameAnalysis): a progress
/// bar with Cancel while the analysis runs, then the plot of Yellow's expected margin after each move, the
/// list of each side's three costliest moves (the plot's accessible form) and a line that sums the game up.
/// Choosing a point of the plot shows the position after that move on the board; choosing a costly move
/// shows the position before it. Once the game's line is no longer the one analysed (a new game, another
/// move in place of one taken back, a game opened), a running analysis stops and a finished one says it is
/// out of date and shows no position any more. Closed by Escape, Ctrl+W or Close: closing cancels a running
/// analysis and keeps a finished one, for the next time the window opens on the same game.
class AnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    /// controller: the owner of the game analysed; it outlives the window. parent: the game's window.
    AnalysisWindow(play::GameController& controller, QWidget* parent);
    ~AnalysisWindow() override;

    /// Analyses the game's line as it is now, unless the window already holds a running or finished
    /// analysis of that line, which it keeps.
    void analyse();

    play::GameController& controller() const { return m_controller; }
    /// The analysis shown; null before the first `analyse()`.
    play::GameAnalysis* gameAnalysis() const { return m_analysis; }
    /// True when the analysis shown is no longer of the game's line.
    bool stale() const { return m_stale; }

    MarginPlot* plot() const { return m_plot; }
    QListWidget* costlyMoves() const { return m_list; }
    QLabel* summaryLabel() const { return m_summary; }
    QLabel* pointLabel() const { return m_point; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* cancelButton() const { return m_cancel; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void showRunning();
    void showProgress(int done, int total);
    void showFinished();
    void showEnded(const QString& why);
    void followGame();
    void showPoint(int index);
    void choosePoint(int index);
    void chooseMove(QListWidgetItem* item);
    void fillList();

    play::GameController& m_controller;
    QPointer<play::GameAnalysis> m_analysis;
    bool m_stale = false;
    QLabel* m_summary;
    QLabel* m_status;
    QWidget* m_running;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QWidget* m_results;
    MarginPlot* m_plot;
    QLabel* m_point;
    QListWidget* m_list;
};

/// Opens the analysis window of `controller`'s game, made when first asked for, and brings it up: it
/// analyses the game's line unless it holds a running or finished analysis of that line already.
/// parent: the game's window (its top-level window is used).
AnalysisWindow* showAnalysis(play::GameController& controller, QWidget* parent);

}  // namespace window::analysis
