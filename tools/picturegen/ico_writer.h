// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Writes a picture as an icon file: one image of 24-bit colour with a 1-bit transparency mask.
#pragma once

#include <QByteArray>
#include <QImage>

namespace picturegen {

/// The icon file of a picture whose pixels are each fully opaque or fully transparent: a header, one
/// directory entry and a bitmap of blue-green-red rows followed by the mask rows (1 = transparent), both
/// bottom row first; transparent pixels are black in the colour rows. Throws std::invalid_argument for a
/// picture wider or taller than 255 pixels, empty, or with partly transparent pixels.
QByteArray encodeIco(const QImage& picture);

}  // namespace picturegen
