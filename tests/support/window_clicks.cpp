// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Sends mouse events to the game window as the window system does.
#include "window_clicks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "game/board.h"
#include "play/game_controller.h"
#include "window/controls/image_control.h"
#include "window/game_form.h"

namespace window_clicks {
namespace {

// Far longer than any box answerer of the tests takes.
constexpr int kBoxPatience = 10000;

}  // namespace

QPoint centreIn(const QWidget* form, const QWidget* w) {
    return w->mapTo(form, w->rect().center());
}

QWindow* windowOf(const QWidget& form) {
    return form.window()->windowHandle();
}

QPoint inWindow(const QWidget& form, QPoint p) {
    return form.mapTo(form.window(), p);
}

void clickAt(window::GameForm& form, QPoint p) {
    QTest::mouseClick(windowOf(form), Qt::LeftButton, {}, inWindow(form, p));
    // A box the click opened (the result) is answered before the player goes on.
    if (QApplication::activeModalWidget() != nullptr) {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kBoxPatience);
    }
}

void moveTo(window::GameForm& form, QPoint p) {
    QTest::mouseMove(windowOf(form), inWindow(form, p));
}

void clickCell(window::GameForm& form, int i) {
    clickAt(form, centreIn(&form, form.cell(i)));
}

void moveOverCell(window::GameForm& form, int i) {
    moveTo(form, centreIn(&form, form.cell(i)));
}

int openAllButLastMove(play::GameController& controller) {
    std::vector<game::CellIndex> cells;
    for (game::CellIndex i = game::kFirstPlayable; i <= game::kLastPlayable; ++i) {
        if (game::isPlayable(i)) {
            cells.push_back(i);
        }
    }
    const game::CellIndex last = cells.back();
    cells.pop_back();
    return controller.openGame(cells) ? last : -1;
}

}  // namespace window_clicks
