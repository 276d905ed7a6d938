// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What the game window shows of a game, taken at one moment to compare with another.
#pragma once

#include <QString>
#include <vector>

#include "window/controls/picture.h"

namespace window {
class GameWindow;
}

/// All the window shows of a game: each cell's picture and cursor, Image4 and the two scores.
struct Shown {
    std::vector<window::PictureRef> pictures;
    std::vector<window::PictureRef> cursors;
    window::PictureRef indicator;
    QString yellowScore;
    QString redScore;

    static Shown of(const window::GameWindow& form);

    bool operator==(const Shown&) const = default;

    /// The same without the cursors, which the mouse sets between moves and a redo does not move again.
    Shown withoutCursors() const;
};
