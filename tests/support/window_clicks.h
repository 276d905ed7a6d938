// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Mouse events on the game window through its window handle, where the window system would deliver them.
#pragma once

#include <QPoint>

class QWidget;

namespace window {
class GameWindow;
}

namespace window_clicks {

/// The centre of `w` in the coordinates of `form`, one of its ancestors.
QPoint centreIn(const QWidget* form, const QWidget* w);

/// A left click or a move of the pointer at `p`, in the window's client area. A box that the click opens is
/// answered (by the test's box answerer) before the click returns, as a player answers it before going on.
void clickAt(window::GameWindow& form, QPoint p);
void moveTo(window::GameWindow& form, QPoint p);

/// A left click on, or a move of the pointer over, the centre of cell `i` (0 to 143).
void clickCell(window::GameWindow& form, int i);
void moveOverCell(window::GameWindow& form, int i);

}  // namespace window_clicks
