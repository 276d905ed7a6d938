// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Which accessible face each of the window's own kinds of object shows to assistive tools.
#pragma once

class QObject;

namespace window {

/// Qt's accessibility makes an object's accessible interface the first time anyone asks for it, and keeps
/// it. This factory gives the window's own kinds theirs: the game window a window, the board's frame a
/// table and its playable cells table cells, the other pictures graphics, the status object a status bar
/// and message boxes alerts. Objects of other kinds keep Qt's own.
class AccessibleFactory {
  public:
    /// Installs the factory (once per process) and drops the interfaces already made for `root` and its
    /// descendants, so that they are made anew by the factory: the window's builder names every control
    /// while it builds, and naming one makes its interface, before the board is known.
    static void install(QObject* root);
};

}  // namespace window
