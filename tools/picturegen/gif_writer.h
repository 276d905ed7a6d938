// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Writes a picture as a GIF89a file of one image with its own colour table.
#pragma once

#include <QByteArray>
#include <QImage>

namespace picturegen {

/// The GIF89a file of an opaque picture: a logical screen of the picture's size without a global colour
/// table, one image at (0, 0), not interlaced, with a local colour table of `tableSize` entries, and the
/// trailer; no extension blocks. The table lists the colours by how often they occur, commonest first (so the
/// background colour index 0 is the commonest colour), ties by colour value; unused entries are black. The
/// LZW minimum code size is log2(tableSize). Throws std::invalid_argument when the picture is empty, larger
/// than 65535 pixels either way, not opaque, or has more colours than the table holds, or when tableSize is
/// not a power of two from 4 to 256.
QByteArray encodeGif(const QImage& picture, int tableSize);

}  // namespace picturegen
