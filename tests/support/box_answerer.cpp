// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Presses the one button of each message box that shows.
#include "box_answerer.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

void BoxAnswerer::shown(QMessageBox& /*box*/) {}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
        ++answered;
        shown(*box);
        // Once the box runs its own event loop, as a player presses it.
        QTimer::singleShot(0, box, [box] {
            if (QAbstractButton* ok = box->buttons().value(0)) {
                ok->click();
            } else {
                box->reject();
            }
        });
    }
    return false;
}
