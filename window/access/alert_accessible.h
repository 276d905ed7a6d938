// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A message box as assistive tools see it: an alert named by its title whose description is its prompt.
#pragma once

#include <QAccessibleWidget>

class QMessageBox;

namespace window {

/// The accessible face of a message box such as the result box: an alert, named by its title, whose
/// description is the prompt and the line under it, so that a screen reader tells the news as the box
/// opens. The prompt's label
/// and the button stay its children.
class AlertAccessible : public QAccessibleWidget {
  public:
    explicit AlertAccessible(QMessageBox* box);

    QString text(QAccessible::Text t) const override;
};

}  // namespace window
