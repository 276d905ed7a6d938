// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turning pixel masks into pictures.
#pragma once

#include <QImage>
#include <QRgb>

#include "pixel_mask.h"

namespace picturegen {

/// A square picture of size x size pixels with an alpha channel, every pixel fully transparent.
QImage blankPicture(int size);
/// Sets every pixel of the mask to the colour. Precondition: the mask is as large as the picture.
void paint(QImage& picture, const PixelMask& mask, QRgb colour);

}  // namespace picturegen
