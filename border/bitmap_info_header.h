// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The 40-byte header that describes a 32-bit pixel buffer stored bottom row first.
#pragma once

#include <QtGlobal>

namespace border {

/// Field layout of the classic device-independent bitmap header. A positive height means the rows are
/// stored bottom row first; compression 0 is uncompressed RGB without a colour table.
struct BitmapInfoHeader {
    quint32 size = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = 0;
    quint32 sizeImage = 0;
    qint32 xPelsPerMeter = 0;
    qint32 yPelsPerMeter = 0;
    quint32 clrUsed = 0;
    quint32 clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "the header is 40 bytes wide");

}  // namespace border
