// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's status as assistive tools see it: a status bar whose name is the latest sentence.
#include "window/access/status_accessible.h"

#include <QWidget>

#include "window/access/game_status.h"

namespace window {

StatusAccessible::StatusAccessible(GameStatus* status) : QAccessibleObject(status) {}

QString StatusAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name || t == QAccessible::Description) {
        return static_cast<const GameStatus*>(object())->text();
    }
    return {};
}

QAccessible::State StatusAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

QAccessibleInterface* StatusAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QWindow* StatusAccessible::window() const {
    const auto* owner = qobject_cast<const QWidget*>(object()->parent());
    return owner ? owner->window()->windowHandle() : nullptr;
}

}  // namespace window
