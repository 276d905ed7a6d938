// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Presses the one button of each message box that shows.
#include "box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <utility>

void BoxAnswerer::shown(QMessageBox& /*box*/) {}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
        ++answered;
        shown(*box);
        // Once the box runs its own event loop, as a player presses it.
        QTimer::singleShot(0, box, [box] {
            // Its default button where it has one (the choice Return makes), else its one button.
            QAbstractButton* ok = box->defaultButton();
            if (ok == nullptr) {
                ok = box->buttons().value(0);
            }
            if (ok != nullptr) {
                ok->click();
            } else {
                box->reject();
            }
        });
    }
    return false;
}

ButtonPresser::ButtonPresser(QString button) : m_button(std::move(button)) {
    qApp->installEventFilter(this);
}

ButtonPresser::~ButtonPresser() {
    qApp->removeEventFilter(this);
}

bool ButtonPresser::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
        said << box->text();
        texts << box->text() + u'|' + box->informativeText();
        QTimer::singleShot(0, box, [this, box] {
            for (QAbstractButton* b : box->buttons()) {
                if (b->text().remove(u'&') == m_button) {
                    b->click();
                    return;
                }
            }
            box->reject();
        });
    }
    return false;
}
