// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The board as assistive tools see it: a table of 10 rows and 10 columns of cells.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

namespace window {

class BoardAccess;

/// The accessible face of the control that holds the cells: a table named by the control's caption whose
/// children are the 100 playable cells, row by row; the hidden ring cells and the focus ring are not among
/// them. While the board has the keyboard focus its focused child is the focus cell. Nothing is selectable.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    /// frame: the control. Its cells and focus are read from its keyboard access (a child of frame) once
    /// that is attached; until then the table has no cells.
    explicit BoardAccessible(QWidget* frame);

    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface: rows and columns count from 0.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    const BoardAccess* access() const;

    mutable QPointer<const BoardAccess> m_access;
};

}  // namespace window
