// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The list of a game's moves beside the form, to read the game by and to go back to any of its positions.
#include "window/move_list.h"

#include <QShowEvent>
#include <algorithm>

#include "play/game_controller.h"
#include "play/game_record.h"
#include "window/texts.h"

namespace window {
namespace {

// Wide enough for "100. Yellow j10 (turned 8)" in the list's font.
constexpr int kWidth = 210;

}  // namespace

MoveList::MoveList(play::GameController& controller, QWidget* parent)
    : QListWidget(parent), m_controller(controller) {
    setObjectName(QStringLiteral("MoveList"));
    setAccessibleName(texts::moveListName());
    setFixedWidth(kWidth);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, &MoveList::choose);
    for (const auto signal : {&play::GameController::positionRestored, &play::GameController::turnChanged}) {
        connect(&m_controller, signal, this, &MoveList::follow);
    }
}

QString MoveList::lineOf(std::size_t index) const {
    const game::History::Move& move = m_controller.history().moveAt(index);
    game::Game after = move.before;
    const game::Changes changes = after.clickCell(move.cell);
    const int turned = std::max(0, int(changes.cells().size()) - 1);
    return texts::moveLine(int(index) + 1, move.mover, play::coordinateOf(move.cell), turned);
}

void MoveList::showEvent(QShowEvent* event) {
    follow();
    QListWidget::showEvent(event);
}

// The lines of the line's moves, the ones taken back greyed, and the position shown as the current line.
// Hidden, the list does nothing.
void MoveList::follow() {
    if (!isVisible()) {
        return;
    }
    m_following = true;
    const std::size_t length = m_controller.lineLength();
    const std::size_t made = m_controller.history().movesMade();
    const int rows = int(length) + 1;
    while (count() > rows) {
        delete takeItem(count() - 1);
    }
    while (count() < rows) {
        addItem(QString());
    }
    item(0)->setText(texts::startLine());
    for (std::size_t k = 0; k < length; ++k) {
        QListWidgetItem* line = item(int(k) + 1);
        const QString text = lineOf(k);
        if (line->text() != text) {
            line->setText(text);
        }
        const QColor shade = palette().color(k < made ? QPalette::Text : QPalette::PlaceholderText);
        line->setForeground(shade);
    }
    setCurrentRow(int(made));
    scrollToItem(currentItem());
    m_following = false;
}

void MoveList::choose(int row) {
    if (m_following || row < 0) {
        return;
    }
    if (!m_controller.goTo(std::size_t(row))) {
        // The position cannot be shown now (a result waits): the line of the one shown stays current.
        follow();
    }
}

}  // namespace window
