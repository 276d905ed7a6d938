// An image control: a shared picture drawn unscaled from its top-left, with an optional thin border.
#include "window/image_control.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace window {

ImageControl::ImageControl(int index, QWidget* parent) : QWidget(parent), m_index(index) {
    // Without tracking, move events would come only while a button is held, and mouseMoved would
    // miss plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

// The control takes the size of a picture that has one; a null or empty picture leaves the last
// size as it was. The update is still needed when the sizes match, as no resize then causes a
// repaint.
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

// Both pointer setters end here, so they may be called in either order. Unless the option is on
// and there is a usable icon, the control goes back to its parent's cursor.
void ImageControl::applyCursor() {
    if (m_customPointer && m_mouseIcon && !m_mouseIcon->isNull()) {
        setCursor(m_mouseIcon->cursor());
    } else {
        unsetCursor();
    }
}

// The border is drawn last, or the picture would cover it.
void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture) {
        painter.drawPixmap(0, 0, m_picture->pixmap());
    }
    if (m_borderStyle == BorderStyle::FixedSingle) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
    }
    event->accept();
}

// A click needs both a left press and its release inside the control: at a width of 40, x = 39
// counts and x = 40 does not. The press is cleared before the signal, so a slot that runs an event
// loop of its own does not find it still set.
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
