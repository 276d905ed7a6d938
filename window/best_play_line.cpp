// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The line below the form that says what the position shown is worth with best play, once that is exact.
#include "window/best_play_line.h"

#include <QAccessible>
#include <QLabel>

#include "engine/game_analysis.h"
#include "engine/position.h"
#include "play/game_controller.h"

namespace window {

BestPlayLine::BestPlayLine(play::GameController& controller, QWidget* parent)
    // The small tables of an analysis worker: an exact solution from 16 empty cells needs no more.
    : QStatusBar(parent), m_controller(controller), m_worker(nullptr, engine::kAnalysisTables) {
    setObjectName(QStringLiteral("BestPlay"));
    setAccessibleName(tr("Best play"));
    setSizeGripEnabled(false);
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("BestPlayText"));
    addWidget(m_line, 1);
    m_stale.setSingleShot(true);
    m_stale.setInterval(100);
    connect(&m_stale, &QTimer::timeout, this, [this] { setLine({}, false); });
    connect(&m_controller, &play::GameController::startedUp, this, &BestPlayLine::follow);
    connect(&m_controller, &play::GameController::newGameStarted, this, &BestPlayLine::follow);
    connect(&m_controller, &play::GameController::moveMade, this, &BestPlayLine::follow);
    connect(&m_controller, &play::GameController::positionRestored, this, &BestPlayLine::follow);
    follow();
}

BestPlayLine::~BestPlayLine() {
    m_worker.withdraw(this);
}

QString BestPlayLine::text() const {
    return m_line->text();
}

QString BestPlayLine::valueText(int yellowLead) {
    if (yellowLead > 0) {
        return tr("With best play Yellow wins by %n", nullptr, yellowLead);
    }
    if (yellowLead < 0) {
        return tr("With best play Red wins by %n", nullptr, -yellowLead);
    }
    return tr("With best play the game is a draw");
}

QString BestPlayLine::outOfReachText() {
    return tr("Best play is worked out from %1 empty cells on").arg(engine::kHardSolveFrom);
}

void BestPlayLine::follow() {
    const engine::Position position = engine::Position::fromGame(m_controller.game());
    if (position.emptyCount() > engine::kHardSolveFrom) {
        m_worker.withdraw(this);
        m_stale.stop();
        setLine(outOfReachText(), m_line->text() != outOfReachText());
        return;
    }
    m_stale.start();
    play::SearchWorker::Question question;
    question.position = position;
    engine::Budget budget;
    budget.nodes = engine::defaultBudget(engine::Level::Hard).nodes;
    budget.solveFrom = engine::kHardSolveFrom;
    question.budget = budget;
    const game::Side toMove = position.sideToMove();
    // A new question withdraws the one before: only the position shown is answered.
    m_worker.ask(this, question,
                 [this, toMove](const engine::SearchResult& result) { answered(result, toMove); });
}

void BestPlayLine::answered(const engine::SearchResult& result, game::Side toMove) {
    // Without an engine (no memory, no thread) the answer is a stand-in move and no value.
    if (!result.exact) {
        return;
    }
    m_stale.stop();
    // Told even when the words stay: the move kept the value.
    setLine(valueText(toMove == game::Side::Yellow ? result.score : -result.score), true);
}

void BestPlayLine::setLine(const QString& text, bool announce) {
    if (text != m_line->text()) {
        m_line->setText(text);
        setAccessibleDescription(text);
    }
    if (!announce) {
        return;
    }
    // Told as the game's status is: a screen reader speaks the changed name of the line.
    QAccessibleEvent name(m_line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    emit announced(text);
}

}  // namespace window
