// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A push button for the keyboard: Return and Enter as well as Space, and a focus ring that shows.
#include "window/access/button_keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

#include "window/controls/focus_ring.h"

namespace window {

ButtonKeyboard::ButtonKeyboard(QAbstractButton* button) : QObject(button), m_button(button) {
    button->installEventFilter(this);
}

bool ButtonKeyboard::showsRing() const {
    return m_button->hasFocus() && m_button->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool ButtonKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_button) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Paint: {
            // The button paints itself first and the ring goes over it. A button repaints whenever it gains
            // or loses the focus, so the ring comes and goes with it.
            if (!showsRing()) {
                return false;
            }
            // Straight to the button, past this filter.
            static_cast<QObject*>(m_button)->event(event);
            QPainter painter(m_button);
            FocusRing::draw(painter, m_button->rect());
            return true;
        }
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
            if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
                return false;
            }
            if (!key.isAutoRepeat()) {
                m_button->animateClick();
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace window
