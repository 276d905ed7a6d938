// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turning pixel masks into pictures.
#include "canvas.h"

#include <cassert>

#include "colours.h"

namespace picturegen {

// Pictures start as transparent squares and gain colour one mask at a time; paint overwrites
// rather than blends, so later masks cover earlier ones where they overlap.
QImage blankPicture(int size) {
    QImage picture(size, size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels until this fill.
    picture.fill(kClear);
    return picture;
}

void paint(QImage& picture, const PixelMask& mask, QRgb colour) {
    assert(picture.width() == mask.size() && picture.height() == mask.size());
    for (int y = 0; y < mask.size(); ++y) {
        for (int x = 0; x < mask.size(); ++x) {
            if (mask.contains(x, y)) {
                picture.setPixel(x, y, colour);
            }
        }
    }
}

}  // namespace picturegen
