// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Which accessible face each of the window's own kinds of object shows to assistive tools.
#pragma once

class QObject;

namespace window {

/// Qt's accessibility makes an object's accessible interface the first time anyone asks for it (naming a
/// control or showing it does), and keeps it. This factory gives the window's own kinds theirs: the game
/// window a window, the board's frame (by its name) a table and its playable cells table cells, the other
/// pictures graphics, the status object a status bar and message boxes alerts. Objects of other kinds keep
/// Qt's own. The board's interfaces reach the board's keyboard access once it is attached; before that
/// they show no focus and offer no action.
class AccessibleFactory {
  public:
    /// Installs the factory, ahead of the frames' own. Called before the game window's controls are made,
    /// so that each gets its interface once, from this factory; `root`, the window itself, which may have
    /// been asked for its interface already, gets its own anew.
    static void install(QObject* root);
};

}  // namespace window
