// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The marks of the spiders the last move turned: a small corner wedge on each.
#include "window/controls/turned_marks.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "window/controls/focus_ring.h"

namespace window {
namespace {

// The wedge's legs, and its corner a pixel's gap inside the focus ring's reach.
constexpr qreal kLeg = 11;
constexpr qreal kGap = 1;

// The window's own light blue, edged in its dark blue.
const QColor kFill(192, 192, 255);
const QColor kEdge(0, 0, 192);

}  // namespace

TurnedMarks::TurnedMarks(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("TurnedMarks"));
    hide();
}

void TurnedMarks::mark(const std::vector<const QWidget*>& cells) {
    m_cells.clear();
    QRect span;
    for (const QWidget* cell : cells) {
        m_cells.push_back(cell->geometry());
        span |= cell->geometry();
    }
    if (m_cells.empty()) {
        hide();
        return;
    }
    setGeometry(span);
    raise();
    show();
    update();
}

void TurnedMarks::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kFill);
    for (const QRect& cell : m_cells) {
        const QRect r = cell.translated(-pos());
        if (!event->rect().intersects(r)) {
            continue;
        }
        // The corner's pixel edges, so that the wedge's legs lie on whole pixels.
        const qreal right = r.x() + r.width() - FocusRing::kDepth - kGap - 0.5;
        const qreal bottom = r.y() + r.height() - FocusRing::kDepth - kGap - 0.5;
        QPainterPath wedge;
        wedge.moveTo(right, bottom - kLeg);
        wedge.lineTo(right, bottom);
        wedge.lineTo(right - kLeg, bottom);
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
}

}  // namespace window
