// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads what the game window shows of a game off its controls.
#include "window_shown.h"

#include <QLabel>

#include "window/controls/image_control.h"
#include "window/game_window.h"

Shown Shown::of(const window::GameWindow& form) {
    Shown shown;
    for (int i = 0; i < 144; ++i) {
        shown.pictures.push_back(form.cell(i)->picture());
        shown.cursors.push_back(form.cell(i)->mouseIcon());
    }
    shown.indicator = form.controls().get<window::ImageControl>(u"Image4")->picture();
    shown.yellowScore = form.controls().get<QLabel>(u"Label2")->text();
    shown.redScore = form.controls().get<QLabel>(u"Label1")->text();
    return shown;
}

Shown Shown::withoutCursors() const {
    Shown shown = *this;
    shown.cursors.clear();
    return shown;
}
