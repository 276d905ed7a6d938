// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// How the window shows the game, as the View menu sets it.
#pragma once

namespace window {

/// The View menu's options. Each one only adds to what the window shows; with the menu bar, the marks, the
/// animation and the scores off, the window shows exactly its form.
struct ViewOptions {
    bool animateTurns = true;   ///< turning spiders turn briefly instead of at once
    bool markLastMove = true;   ///< the last move and the spiders it turned are marked
    bool showScores = false;    ///< the score labels count the spiders after every move, not only at the end
    bool showMenuBar = true;    ///< the menu bar above the form
    bool showMoveList = false;  ///< the list of the game's moves beside the form
    bool showBestPlay = false;  ///< a line below the form with what the position is worth, once it is exact

    bool operator==(const ViewOptions&) const = default;
};

}  // namespace window
