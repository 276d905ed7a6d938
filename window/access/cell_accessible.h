// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A playable cell as assistive tools see it: a table cell that says what it holds and can be played.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

namespace window {

class BoardAccess;
class ImageControl;

/// The accessible face of a playable cell: a cell of the board's table at its row and column (from 0),
/// named by the cell's accessible name ("row 3, column 4, empty"). While the cell is empty it offers one
/// action, "Place spider", which makes the move there exactly as a click does; it is focused while it is
/// the focus cell of a focused board. A spider's picture is no selection: nothing is selected.
class CellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    /// The name of the one action of an empty cell.
    static QString placeAction();

    /// cell: a playable cell of the board, whose frame is its parent.
    explicit CellAccessible(ImageControl* cell);

    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    /// The board's keyboard access, once it is attached to the cell's frame.
    BoardAccess* access() const;
    bool canPlace() const;

    int m_index;
    mutable QPointer<BoardAccess> m_access;
};

}  // namespace window
