// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window as assistive tools see it: a window named by its title, with the game's status.
#include "window/access/window_accessible.h"

#include <QWidget>

#include "window/access/game_status.h"

namespace window {

WindowAccessible::WindowAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

QAccessibleInterface* WindowAccessible::status() const {
    auto* status = widget()->findChild<GameStatus*>(QString(), Qt::FindDirectChildrenOnly);
    return status ? QAccessible::queryAccessibleInterface(status) : nullptr;
}

int WindowAccessible::childCount() const {
    return QAccessibleWidget::childCount() + (status() ? 1 : 0);
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index == widgets) {
        return status();
    }
    return QAccessibleWidget::child(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child != nullptr && child == status()) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

}  // namespace window
