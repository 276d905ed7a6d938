// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A mark over one cell of the board: the last move, or a suggested move.
#include "window/controls/cell_mark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <mutex>

#include "window/controls/focus_ring.h"

namespace window {
namespace {

// The dot's diameter and its white edge; the edge keeps a pixel's gap to the focus ring.
constexpr qreal kDot = 10;
constexpr qreal kDotEdge = 2;
constexpr qreal kDotInset = FocusRing::kDepth + 1 + kDotEdge / 2;

QAccessibleInterface* markAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("window::CellMark") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

CellMark::CellMark(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(markAccessible); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(kind == Kind::LastMove ? QStringLiteral("LastMoveMark") : QStringLiteral("SuggestionMark"));
    hide();
}

void CellMark::mark(QWidget* cell, const QString& name) {
    m_cell = cell;
    if (cell == nullptr) {
        hide();
        return;
    }
    setGeometry(cell->geometry());
    setAccessibleName(name);
    raise();
    show();
    update();
}

void CellMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // White around a dark colour shows on both spiders and on the empty cell's grey.
    if (m_kind == Kind::LastMove) {
        painter.setPen(QPen(Qt::white, kDotEdge));
        painter.setBrush(QColor(0, 0, 192));
        painter.drawEllipse(QRectF(kDotInset, kDotInset, kDot, kDot));
    } else {
        const QRectF ring = QRectF(rect()).adjusted(10.5, 10.5, -10.5, -10.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 6));
        painter.drawEllipse(ring);
        painter.setPen(QPen(QColor(0, 144, 0), 3));
        painter.drawEllipse(ring);
    }
}

}  // namespace window
