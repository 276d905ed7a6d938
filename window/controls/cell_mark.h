// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A mark over one cell of the board: the last move, or a suggested move.
#pragma once

#include <QWidget>

namespace window {

/// Drawn over a cell, beside the cells in their frame and above them, and inside the reach of the focus
/// ring, so that the two never cover each other. The mouse passes through it to the cell below, so clicks
/// and the cell's cursor are those of the cell; assistive technology finds it as a graphic whose name says
/// what it marks and where.
class CellMark : public QWidget {
    Q_OBJECT

  public:
    enum class Kind {
        LastMove,    ///< the last move: a blue dot ringed in white in the cell's top-left corner
        Suggestion,  ///< the move suggested to the person: a ring in the middle of the empty cell
    };

    /// parent: the widget that holds the cells.
    CellMark(Kind kind, QWidget* parent);

    Kind kind() const { return m_kind; }

    /// Marks `cell` (a cell widget with the same parent) under the accessible name `name`; null hides the
    /// mark.
    void mark(QWidget* cell, const QString& name = {});
    /// The cell marked, or null while hidden.
    QWidget* markedCell() const { return m_cell; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind m_kind;
    QWidget* m_cell = nullptr;
};

}  // namespace window
