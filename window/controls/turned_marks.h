// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The marks of the spiders the last move turned: a small corner wedge on each.
#pragma once

#include <QWidget>
#include <vector>

namespace window {

/// Drawn over the cells a move turned, beside the cells in their frame and above them: a light blue wedge
/// in each one's bottom-right corner, quieter than the last move's dot and inside the reach of the focus
/// ring. It spans the cells it marks (a move turns only neighbours of its cell); the mouse passes through it,
/// and assistive tools learn of the marks from the cells' descriptions, not from it.
class TurnedMarks : public QWidget {
    Q_OBJECT

  public:
    /// parent: the widget that holds the cells.
    explicit TurnedMarks(QWidget* parent);

    /// Marks `cells` (cell widgets with the same parent); none hides the marks.
    void mark(const std::vector<const QWidget*>& cells);
    /// The cells marked, in their parent's coordinates.
    const std::vector<QRect>& markedCells() const { return m_cells; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<QRect> m_cells;
};

}  // namespace window
