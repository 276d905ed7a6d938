// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Sends mouse events to the game window as the window system does.
#include "window_clicks.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "window/form1.h"
#include "window/image_control.h"

namespace window_clicks {

QPoint centreIn(const QWidget* form, const QWidget* w) {
    return w->mapTo(form, w->rect().center());
}

void clickAt(window::Form1& form, QPoint p) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, p);
}

void moveTo(window::Form1& form, QPoint p) {
    QTest::mouseMove(form.windowHandle(), p);
}

void clickCell(window::Form1& form, int i) {
    clickAt(form, centreIn(&form, form.cell(i)));
}

void moveOverCell(window::Form1& form, int i) {
    moveTo(form, centreIn(&form, form.cell(i)));
}

}  // namespace window_clicks
