// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The line below the form that says what the position shown is worth with best play, once that is exact.
#pragma once

#include <QStatusBar>
#include <QTimer>

#include "play/search_worker.h"

class QLabel;

namespace play {
class GameController;
}

namespace window {

/// A status bar below the form, shown with View → Show Best Play, whose one line says how the game ends
/// from the position shown when both sides play their best: "With best play Red wins by 6". The exact
/// solver works that out on a thread of its own once at most `engine::kHardSolveFrom` cells are empty;
/// before that the line says so. Every event of the game withdraws the question of the position before; the
/// line keeps its words for the few milliseconds an answer takes, so that it does not blink, and is emptied
/// should the answer take longer. Each answer is told to assistive tools, and so is the change to the words
/// for a position out of reach.
class BestPlayLine : public QStatusBar {
    Q_OBJECT

  public:
    /// controller: the owner of the game shown; it outlives the line.
    explicit BestPlayLine(play::GameController& controller, QWidget* parent = nullptr);
    ~BestPlayLine() override;

    /// What the line says now.
    QString text() const;
    /// True while the solver works on the position shown.
    bool working() const { return m_worker.pending(this); }

    /// The line for a game that ends with Yellow's spiders less Red's at `yellowLead`.
    static QString valueText(int yellowLead);
    /// The line while more cells are empty than the solver takes.
    static QString outOfReachText();

  signals:
    /// The line's words `text` were told to assistive tools.
    void announced(const QString& text);

  private:
    void follow();
    void answered(const engine::SearchResult& result, game::Side toMove);
    void setLine(const QString& text, bool announce);

    play::GameController& m_controller;
    QLabel* m_line = nullptr;
    QTimer m_stale;  // empties the line of the position before when the answer is slow
    play::SearchWorker m_worker;
};

}  // namespace window
