// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's status as assistive tools see it: a status bar whose name is the latest sentence.
#pragma once

#include <QAccessibleObject>

namespace window {

class GameStatus;

/// The accessible face of the status object: a status bar, a child of the window, with no place on the
/// screen, whose name and description are the status sentence.
class StatusAccessible : public QAccessibleObject {
  public:
    explicit StatusAccessible(GameStatus* status);

    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override;
};

}  // namespace window
