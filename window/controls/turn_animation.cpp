// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The turns of the spiders a move turned, played over the cells that already show their new spiders.
#include "window/controls/turn_animation.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "window/controls/image_control.h"

namespace window {

TurnAnimation::TurnAnimation(QWidget* parent) : QWidget(parent), m_clock(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("TurnAnimation"));
    m_clock.setStartValue(0.0);
    m_clock.setEndValue(1.0);
    m_clock.setDuration(int(kDuration.count()));
    connect(&m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        update(m_turning);
    });
    connect(&m_clock, &QAbstractAnimation::finished, this, &TurnAnimation::end);
    hide();
}

TurnAnimation::~TurnAnimation() {
    if (running() && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void TurnAnimation::start(const std::vector<Turn>& turns) {
    finish();
    QRect span;
    for (const Turn& turn : turns) {
        if (turn.cell != nullptr && turn.from && turn.to) {
            span |= turn.cell->geometry();
        }
    }
    if (span.isEmpty()) {
        return;
    }
    for (const Turn& turn : turns) {
        if (turn.cell != nullptr && turn.from && turn.to) {
            const QPoint origin = turn.cell->pos() - span.topLeft();
            m_turns.push_back({origin, turn.cell->pictureArea().translated(origin), turn.from, turn.to});
            m_turning |= m_turns.back().area;
        }
    }
    setGeometry(span);
    stackAboveCells();
    m_progress = 0;
    show();
    // Seen before the cells see it: a press on the board ends the turns, and then counts as it would.
    QCoreApplication::instance()->installEventFilter(this);
    m_clock.start();
}

// Above the cells, so that it covers them, and below everything else laid over them (the marks, the focus
// ring), so that those stay in view while spiders turn.
void TurnAnimation::stackAboveCells() {
    QWidget* lowestAbove = nullptr;
    const QObjectList& siblings = parentWidget()->children();
    for (auto sibling = siblings.crbegin(); sibling != siblings.crend(); ++sibling) {
        if (qobject_cast<ImageControl*>(*sibling) != nullptr) {
            break;
        }
        if (*sibling != this && (*sibling)->isWidgetType()) {
            lowestAbove = static_cast<QWidget*>(*sibling);
        }
    }
    if (lowestAbove != nullptr) {
        stackUnder(lowestAbove);
    } else {
        raise();
    }
}

void TurnAnimation::finish() {
    m_clock.stop();
    end();
}

void TurnAnimation::holdAt(qreal progress) {
    if (!running()) {
        return;
    }
    m_clock.stop();
    m_progress = std::clamp(progress, 0.0, 1.0);
    update(m_turning);
}

void TurnAnimation::end() {
    if (m_turns.empty()) {
        return;
    }
    m_turns.clear();
    m_turning = QRect();
    QCoreApplication::instance()->removeEventFilter(this);
    hide();
}

bool TurnAnimation::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType()) {
        const auto* pressed = static_cast<const QWidget*>(watched);
        if (pressed == parentWidget() || parentWidget()->isAncestorOf(pressed)) {
            finish();
        }
    }
    return false;
}

void TurnAnimation::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QWidget* board = parentWidget();
    const QBrush background = board->palette().brush(board->backgroundRole());
    // The width of a tile turning at an even pace about its upright axis, as seen from the front.
    const qreal width = std::abs(std::cos(m_progress * std::numbers::pi));
    for (const Shown& shown : m_turns) {
        if (!event->rect().intersects(shown.area)) {
            continue;
        }
        painter.fillRect(shown.area, background);
        if (width < 1e-3) {
            continue;  // edge on: nothing of the spider shows
        }
        const Picture& picture = m_progress < 0.5 ? *shown.from : *shown.to;
        const qreal axis = shown.origin.x() + picture.size().width() / 2.0;
        painter.save();
        painter.setClipRect(shown.area);
        painter.translate(axis, 0);
        painter.scale(width, 1);
        painter.translate(-axis, 0);
        picture.draw(painter, shown.origin);
        painter.restore();
    }
}

}  // namespace window
