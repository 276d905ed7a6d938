// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Which accessible face each of the window's own kinds of object shows to assistive tools.
#pragma once

namespace window::access {

/// Qt's accessibility makes an object's accessible interface the first time anyone asks for it (naming a
/// control or showing it does), and keeps it. The factory installed here gives the window's own kinds
/// theirs: the game window a window, the board's frame (by its name) a table and its playable cells table
/// cells, the other pictures graphics, the status object a status bar and message boxes alerts. Objects of
/// other kinds keep Qt's own. The board's interfaces reach the board's keyboard access once it is attached;
/// before that they show no focus and offer no action.
///
/// Installed ahead of the frames' own factory. Call it before the game window is built, so that the window
/// and each control get their interface once, from this factory.
void installFactory();

}  // namespace window::access
