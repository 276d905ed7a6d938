// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Play without a mouse: the keyboard's way through the game window and what assistive tools see of it.
#pragma once

namespace play {
class GameController;
}

namespace window {
class GameWindow;
}

namespace window::access {

/// Wires the game window for players without a mouse: the board becomes one focus target right after Start
/// Game in the tab order, with keys that move a focus cell and play it as the person at the window; Start
/// Game takes Return as well as Space; a status object tells each move and new game; and assistive tools
/// see the window, the board as a table of its playable cells, and the result box as an alert. Nothing
/// changes on the screen until the board has the keyboard focus.
///
/// Once, on a window whose controls are built and whose game has started up, with the factory of
/// installFactory() installed before the window was built. Both outlive what is attached.
void attach(GameWindow& window, play::GameController& controller);

}  // namespace window::access
