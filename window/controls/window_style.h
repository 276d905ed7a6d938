// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The desktop's style for the game's widgets, without the picture files of icons the window never shows.
#pragma once

namespace window {

/// Makes the application's style the desktop's own behind a proxy that draws the menu bar's extension arrow
/// itself: the style would read it from an image file, and finding that file's format loads every image
/// plug-in, at every start, for a button the menu bar shows only when its titles do not fit. Everything
/// else is the desktop's style, pixel for pixel. Once, before the first widget is made; later calls do
/// nothing.
void installWindowStyle();

}  // namespace window
