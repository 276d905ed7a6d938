// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A playable cell as assistive tools see it: a table cell that says what it holds and can be played.
#include "window/access/cell_accessible.h"

#include <QCoreApplication>

#include "game/game.h"
#include "window/access/board_access.h"
#include "window/controls/image_control.h"

namespace window {

QString CellAccessible::placeAction() {
    //: The action an assistive tool offers on an empty cell.
    return QCoreApplication::translate("Access", "Place spider");
}

CellAccessible::CellAccessible(ImageControl* cell)
    : QAccessibleWidget(cell, QAccessible::Cell), m_index(cell->index()) {}

BoardAccess* CellAccessible::access() const {
    if (m_access == nullptr) {
        m_access = BoardAccess::of(widget()->parentWidget());
    }
    return m_access;
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The cell itself never takes Qt's focus; the board does, and points at its focus cell.
    state.focusable = true;
    const BoardAccess* board = access();
    state.focused = board != nullptr && board->hasFocus() && board->focusCell() == m_index;
    return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

bool CellAccessible::canPlace() const {
    const BoardAccess* board = access();
    return board != nullptr && board->canPlace(static_cast<game::CellIndex>(m_index));
}

// Offered only while it would make a move: not on a filled cell, nor while the computer thinks or a
// result box is open.
QStringList CellAccessible::actionNames() const {
    return canPlace() ? QStringList{placeAction()} : QStringList{};
}

void CellAccessible::doAction(const QString& actionName) {
    if (actionName == placeAction() && canPlace()) {
        access()->requestPlaceLater(static_cast<game::CellIndex>(m_index));
    }
}

QStringList CellAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

int CellAccessible::columnIndex() const {
    return game::columnOf(static_cast<game::CellIndex>(m_index)) - 1;
}

int CellAccessible::rowIndex() const {
    return game::rowOf(static_cast<game::CellIndex>(m_index)) - 1;
}

QAccessibleInterface* CellAccessible::table() const {
    return QAccessible::queryAccessibleInterface(widget()->parentWidget());
}

}  // namespace window
