// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// An image control: a shared picture drawn unscaled from its top-left, with an optional thin border.
#include "window/controls/image_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace window {

ImageControl::ImageControl(int index, QWidget* parent) : QWidget(parent), m_index(index) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::setPicture(PictureRef picture) {
    if (picture == m_picture) {
        return;
    }
    m_picture = std::move(picture);
    if (m_picture && !m_picture->isNull() && size() != m_picture->size()) {
        resize(m_picture->size());
    }
    update();
}

void ImageControl::setBorderStyle(BorderStyle style) {
    if (style != m_borderStyle) {
        m_borderStyle = style;
        update();
    }
}

QRect ImageControl::pictureArea() const {
    return m_borderStyle == BorderStyle::FixedSingle ? rect().adjusted(2, 2, -2, -2) : rect();
}

void ImageControl::setCustomPointer(bool on) {
    m_customPointer = on;
    applyCursor();
}

void ImageControl::setMouseIcon(PictureRef icon) {
    if (icon == m_mouseIcon) {
        return;
    }
    m_mouseIcon = std::move(icon);
    applyCursor();
}

void ImageControl::applyCursor() {
    if (m_customPointer && m_mouseIcon && !m_mouseIcon->isNull()) {
        // The spider at the screen's scale: a cursor as large as the picture in logical pixels.
        m_cursorRatio = devicePixelRatioF();
        setCursor(m_mouseIcon->cursor(m_cursorRatio));
    } else {
        unsetCursor();
    }
}

void ImageControl::enterEvent(QEnterEvent* event) {
    // The window may have moved to a screen of another scale since the cursor was made.
    if (m_customPointer && m_mouseIcon && !qFuzzyCompare(m_cursorRatio, devicePixelRatioF())) {
        applyCursor();
    }
    QWidget::enterEvent(event);
}

// The toolkit's sunken panel two pixels wide, as qDrawWinPanel draws it, in eight solid fills: a hundred
// cells paint at start-up, and fills cost a fraction of the pen strokes.
void ImageControl::drawSunkenBorder(QPainter& painter) const {
    const int w = width();
    const int h = height();
    if (w < 2 || h < 2) {
        return;
    }
    const QPalette& colours = palette();
    const QColor outerTopLeft = colours.color(QPalette::Dark);
    const QColor outerBottomRight = colours.color(QPalette::Light);
    const QColor innerTopLeft = colours.color(QPalette::Shadow);
    const QColor innerBottomRight = colours.color(QPalette::Midlight);
    painter.fillRect(0, 0, w - 1, 1, outerTopLeft);
    painter.fillRect(0, 1, 1, h - 2, outerTopLeft);
    painter.fillRect(0, h - 1, w, 1, outerBottomRight);
    painter.fillRect(w - 1, 0, 1, h - 1, outerBottomRight);
    if (w <= 4 || h <= 4) {
        return;
    }
    painter.fillRect(1, 1, w - 3, 1, innerTopLeft);
    painter.fillRect(1, 2, 1, h - 4, innerTopLeft);
    painter.fillRect(1, h - 2, w - 2, 1, innerBottomRight);
    painter.fillRect(w - 2, 1, 1, h - 3, innerBottomRight);
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture) {
        m_picture->draw(painter, QPoint(0, 0));
    }
    if (m_borderStyle == BorderStyle::FixedSingle) {
        drawSunkenBorder(painter);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
    }
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint())) {
            emit clicked(m_index);
        }
    }
    event->accept();
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(m_index);
    event->accept();
}

}  // namespace window
