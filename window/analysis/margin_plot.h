// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The plot of Yellow's expected final margin after each move of an analysed game.
#pragma once

#include <QWidget>
#include <vector>

#include "game/board.h"

namespace window::analysis {

/// One move of the plot.
struct PlotPoint {
    /// The move's number, 1 for the first move of the game.
    int number = 0;
    /// The final margin Yellow can expect after the move (negative: Red leads).
    int value = 0;
    /// The value is exact, not an estimate.
    bool exact = false;
    /// The move is one of its side's costliest.
    bool costly = false;
};

/// Draws the points, move by move from left to right, over a zero line: exact values as filled dots,
/// estimates as hollow ones, the costliest moves ringed and numbered, with a legend above. Every size
/// follows the font, and lines keep to whole device pixels at any scale; every colour is the palette's.
/// One point is current (none at first): the arrow keys, Home, End, Page Up and Page Down move it, Return,
/// Enter and Space choose it, and a click chooses the point nearest to it.
class MarginPlot : public QWidget {
    Q_OBJECT

  public:
    explicit MarginPlot(QWidget* parent = nullptr);

    /// The points, in the order of their moves; the current point is none again.
    void setPoints(std::vector<PlotPoint> points);
    const std::vector<PlotPoint>& points() const { return m_points; }

    /// The index of the current point into `points()`; -1 for none.
    int current() const { return m_current; }
    void setCurrent(int index);

    /// The centre of point `index`, in the plot's coordinates.
    QPointF pointCentre(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    /// The current point moved to `index`.
    void currentChanged(int index);
    /// Point `index` was chosen, by a click or a key.
    void chosen(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    /// Where things go at the widget's size and font now.
    struct Geometry {
        QRectF area;  // the plotting area, inside the axes' labels and the legend
        int low = 0;  // the values at the area's bottom and top
        int high = 0;
        int valueStep = 1;  // between the value lines
        int moveStep = 1;   // between the move labels
        double radius = 3;  // of a point
        double line = 1;    // the width of the line through the points
    };

    Geometry geometry() const;
    double xOf(const Geometry& g, int index) const;
    double yOf(const Geometry& g, int value) const;
    int nearestPoint(double x) const;

    std::vector<PlotPoint> m_points;
    int m_current = -1;
};

}  // namespace window::analysis
