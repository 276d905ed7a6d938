// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Sends mouse events to the game window as the window system does.
#include "window_clicks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "window/controls/image_control.h"
#include "window/game_window.h"

namespace window_clicks {
namespace {

// Far longer than any box answerer of the tests takes.
constexpr int kBoxPatience = 10000;

}  // namespace

QPoint centreIn(const QWidget* form, const QWidget* w) {
    return w->mapTo(form, w->rect().center());
}

void clickAt(window::GameWindow& form, QPoint p) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, p);
    // A box the click opened (the result) is answered before the player goes on.
    if (QApplication::activeModalWidget() != nullptr) {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kBoxPatience);
    }
}

void moveTo(window::GameWindow& form, QPoint p) {
    QTest::mouseMove(form.windowHandle(), p);
}

void clickCell(window::GameWindow& form, int i) {
    clickAt(form, centreIn(&form, form.cell(i)));
}

void moveOverCell(window::GameWindow& form, int i) {
    moveTo(form, centreIn(&form, form.cell(i)));
}

}  // namespace window_clicks
