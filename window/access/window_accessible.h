// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window as assistive tools see it: a window named by its title, with the game's status.
#pragma once

#include <QAccessibleWidget>

namespace window {

/// The accessible face of the game window: a window (a frame, to AT-SPI) named by its title, whose children
/// are its controls and, last, the game's status object, which is no widget.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QAccessibleInterface* status() const;
};

}  // namespace window
