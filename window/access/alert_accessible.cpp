// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A message box as assistive tools see it: an alert named by its title whose description is its prompt.
#include "window/access/alert_accessible.h"

#include <QMessageBox>

#include "window/texts.h"

namespace window {

AlertAccessible::AlertAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

QString AlertAccessible::text(QAccessible::Text t) const {
    const auto* box = static_cast<const QMessageBox*>(widget());
    switch (t) {
        case QAccessible::Name:
            return box->windowTitle();
        case QAccessible::Description:
            return box->informativeText().isEmpty() ? box->text()
                                                    : texts::sentences(box->text(), box->informativeText());
        default:
            return QAccessibleWidget::text(t);
    }
}

}  // namespace window
