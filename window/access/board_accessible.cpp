// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The board as assistive tools see it: a table of 10 rows and 10 columns of cells.
#include "window/access/board_accessible.h"

#include <QCoreApplication>

#include "window/access/board_access.h"
#include "window/controls/image_control.h"

namespace window {
namespace {

// The playable cell in table row `row` and column `column` (both from 0).
game::CellIndex cellOf(int row, int column) {
    // The game counts rows and columns from 1, so table cell (0, 0) is the game's (1, 1);
    // indexOfChild() takes the 1 off again.
    return game::cellAt(row + 1, column + 1);
}

}  // namespace

BoardAccessible::BoardAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Table) {}

const BoardAccess* BoardAccessible::access() const {
    // The search is repeated until the keyboard access is attached. The QPointer turns null if
    // that object is destroyed, so a later call searches again instead of using a dead pointer.
    if (m_access == nullptr) {
        m_access = BoardAccess::of(widget());
    }
    return m_access;
}

QAccessible::State BoardAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    const BoardAccess* board = access();
    // The focus is the one the keyboard access reports, replacing what the base class worked out
    // from the frame widget.
    state.focused = board != nullptr && board->hasFocus();
    return state;
}

int BoardAccessible::childCount() const {
    return access() != nullptr ? game::kPlayableCount : 0;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= game::kPlayableCount) {
        return nullptr;
    }
    // Children run row by row: with 10 columns, index 34 is row 3, column 4, both from 0.
    return cellAt(index / game::kBoardSize, index % game::kBoardSize);
}

// The inverse of child(). An interface counts as a child only if its object is an ImageControl
// directly in this frame and the board holds that same control at its index; a ring cell or a
// foreign control gives -1.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = child ? qobject_cast<const ImageControl*>(child->object()) : nullptr;
    if (cell == nullptr || cell->parentWidget() != widget()) {
        return -1;
    }
    const auto i = static_cast<game::CellIndex>(cell->index());
    const BoardAccess* board = access();
    if (board == nullptr || !game::isPlayable(i) || board->cell(i) != cell) {
        return -1;
    }
    // Game row 4, column 5 gives 3 * 10 + 5 - 1 = 34, the index that child() turns back into the
    // same cell.
    return (game::rowOf(i) - 1) * game::kBoardSize + game::columnOf(i) - 1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    // Screen coordinates become the frame's own, because a cell's geometry is relative to its
    // parent, the frame.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const BoardAccess* board = access();
    for (int k = 0; board != nullptr && k < game::kPlayableCount; ++k) {
        const QWidget* cell = board->cell(cellOf(k / game::kBoardSize, k % game::kBoardSize));
        if (cell->geometry().contains(local)) {
            return child(k);
        }
    }
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    const BoardAccess* board = access();
    if (board == nullptr || !board->hasFocus()) {
        return nullptr;
    }
    // The cells never hold Qt's focus, so the child comes from the board's focus cell, the same
    // test CellAccessible::state() makes.
    return QAccessible::queryAccessibleInterface(board->cell(board->focusCell()));
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // The cast moves the pointer to the table base. A plain `this` turned into void* would
        // give the address of another base.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    const BoardAccess* board = access();
    // Checked before cellOf(), which would turn column 10 into game column 11.
    if (board == nullptr || row < 0 || row >= game::kBoardSize || column < 0 || column >= game::kBoardSize) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(board->cell(cellOf(row, column)));
}

QString BoardAccessible::columnDescription(int column) const {
    return QCoreApplication::translate("Access", "column %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QCoreApplication::translate("Access", "row %1").arg(row + 1);
}

int BoardAccessible::columnCount() const {
    return game::kBoardSize;
}

int BoardAccessible::rowCount() const {
    return game::kBoardSize;
}

}  // namespace window
