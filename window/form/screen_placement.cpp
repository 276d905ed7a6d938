// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Where a window of fixed size goes on a screen: centred where it fits, its title bar reachable where not.
#include "window/form/screen_placement.h"

#include <QStyle>

namespace window {
namespace {

// Room left for a window manager's frame before the window is shown, when its real size is not known yet:
// as much as the largest usual title bar above and below the client area, and a border on either side.
constexpr int kTitleRoom = 48;
constexpr int kBorderRoom = 8;

}  // namespace

ScreenPlacement placeOnScreen(QSize clientSize, const QRect& available) {
    const QPoint centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, clientSize, available).topLeft();
    const bool fitsAcross = clientSize.width() + 2 * kBorderRoom <= available.width();
    const bool fitsDown = clientSize.height() + 2 * kTitleRoom <= available.height();
    if (fitsAcross && fitsDown) {
        return {centred, false};
    }
    // Along a direction in which it fits, the frame goes where the client area would be centred: off the
    // centre by no more than the frame's width there, which is not known before the window is framed.
    return {QPoint(fitsAcross ? centred.x() : available.x(), fitsDown ? centred.y() : available.y()), true};
}

}  // namespace window
