// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's help for a newcomer: the handbook, the list of keyboard shortcuts and About Varnokel.
#pragma once

class QWidget;

namespace window::help {

// Each window is made when it is first asked for and deleted when it is closed; a second call while it is
// open raises the same window. parent: the game's window (its top-level window is used), or null. Each is
// its own top-level window that leaves the game playable beside it.

/// The handbook, "Varnokel Handbook": how to play, in the language of the desktop where there is a handbook
/// in it.
void showHandbook(QWidget* parent);
/// Every key of the game in a table of Key and Action.
void showKeyboardShortcuts(QWidget* parent);
/// About Varnokel: the version, the licence and the Qt it is built with.
void showAbout(QWidget* parent);

}  // namespace window::help
