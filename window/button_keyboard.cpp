// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A push button for the keyboard: Return and Enter as well as Space, and a focus ring that shows.
#include "window/button_keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "window/focus_ring.h"

namespace window {

ButtonKeyboard::ButtonKeyboard(QAbstractButton* button)
    : QObject(button), m_button(button), m_ring(new FocusRing(button->parentWidget())) {
    button->installEventFilter(this);
}

bool ButtonKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_button) {
        return false;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            if (m_button->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
                m_ring->showOn(m_button);
            }
            return false;
        case QEvent::FocusOut:
            m_ring->hide();
            return false;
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
