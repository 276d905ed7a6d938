// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window and the reference model side by side: the same game started and the same clicks in both.
#include "window_model.h"

#include "window_clicks.h"

namespace window_model {

ReferenceModel startedGame() {
    ReferenceModel model;
    model.startUp();
    return model;
}

void click(window::GameWindow& form, ReferenceModel& model, int i) {
    model.click(i / 12, i % 12);
    window_clicks::clickCell(form, i);
}

}  // namespace window_model
