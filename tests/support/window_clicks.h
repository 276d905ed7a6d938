// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Mouse events on the game window through its window handle, where the window system would deliver them.
#pragma once

#include <QPoint>

class QWidget;
class QWindow;

namespace play {
class GameController;
}

namespace window {
class GameForm;
}

namespace window_clicks {

/// The centre of `w` in the coordinates of `form`, one of its ancestors.
QPoint centreIn(const QWidget* form, const QWidget* w);

/// The window system's window that shows `form`, and a point of `form` in that window's coordinates.
QWindow* windowOf(const QWidget& form);
QPoint inWindow(const QWidget& form, QPoint p);

/// A left click or a move of the pointer at `p`, in the form's coordinates. A box that the click opens is
/// answered (by the test's box answerer) before the click returns, as a player answers it before going on.
void clickAt(window::GameForm& form, QPoint p);
void moveTo(window::GameForm& form, QPoint p);

/// A left click on, or a move of the pointer over, the centre of cell `i` (0 to 143).
void clickCell(window::GameForm& form, int i);
void moveOverCell(window::GameForm& form, int i);

/// Opens in `controller` a game of 99 moves, every playable cell but the last in board order, and returns
/// that last empty cell, whose click ends the game; -1 when the controller refuses the game.
int openAllButLastMove(play::GameController& controller);

}  // namespace window_clicks
