// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Writes a picture as a PNG file of 8-bit red, green, blue and alpha, the same bytes on every machine.
#pragma once

#include <QByteArray>
#include <QImage>

namespace picturegen {

/// The PNG file of a picture: IHDR, one IDAT and IEND, nothing else (no time stamp, no text). The image data
/// is stored without compression, so the file depends on the pixels alone and not on a compression library's
/// version. Throws std::invalid_argument for an empty picture or one larger than 4096 pixels either way.
QByteArray encodePng(const QImage& picture);

}  // namespace picturegen
