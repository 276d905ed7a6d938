// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Where a window of fixed size goes on a screen: centred where it fits, its title bar reachable where not.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace window {

/// A window's place: the position of its client area, or of its frame (the title bar included).
struct ScreenPlacement {
    QPoint position;
    bool ofFrame = false;
};

/// Where a window whose client area has clientSize goes in a screen's available area. When it fits with
/// room for any window manager's frame around it, its client area is centred there. Otherwise the frame is
/// placed: along each direction in which the window does not fit, at the area's left or top edge, so that the
/// title bar and the window's top-left corner are on the area; along a direction in which it fits, centred.
ScreenPlacement placeOnScreen(QSize clientSize, const QRect& available);

}  // namespace window
