// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Writes a picture as an icon file: one image of 24-bit colour with a 1-bit transparency mask.
#include "ico_writer.h"

#include <stdexcept>

#include "byte_order.h"

namespace picturegen {

namespace {

constexpr int kHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kInfoHeaderBytes = 40;

// Bitmap rows are padded to whole 32-bit words.
int paddedRowBytes(int bits) {
    return (bits + 31) / 32 * 4;
}

}  // namespace

QByteArray encodeIco(const QImage& source) {
    if (source.isNull() || source.width() > 255 || source.height() > 255) {
        throw std::invalid_argument("an icon image is 1 to 255 pixels wide and high");
    }
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    const int width = picture.width();
    const int height = picture.height();
    const int colourRow = paddedRowBytes(24 * width);
    const int maskRow = paddedRowBytes(width);
    const int imageBytes = kInfoHeaderBytes + (colourRow + maskRow) * height;

    QByteArray bytes;
    appendLittle16(bytes, 0);  // reserved
    appendLittle16(bytes, 1);  // an icon, not a cursor
    appendLittle16(bytes, 1);  // one image

    bytes.append(static_cast<char>(width));
    bytes.append(static_cast<char>(height));
    bytes.append('\0');        // no colour table
    bytes.append('\0');        // reserved
    appendLittle16(bytes, 1);  // planes
    appendLittle16(bytes, 24);
    appendLittle32(bytes, static_cast<quint32>(imageBytes));
    appendLittle32(bytes, kHeaderBytes + kEntryBytes);

    appendLittle32(bytes, kInfoHeaderBytes);
    appendLittle32(bytes, static_cast<quint32>(width));
    appendLittle32(bytes, static_cast<quint32>(2 * height));  // the colour rows and the mask rows
    appendLittle16(bytes, 1);
    appendLittle16(bytes, 24);
    appendLittle32(bytes, 0);  // no compression
    appendLittle32(bytes, static_cast<quint32>(colourRow * height));
    appendLittle32(bytes, 0);  // no resolution
    appendLittle32(bytes, 0);
    appendLittle32(bytes, 0);  // every colour used, all of them important
    appendLittle32(bytes, 0);

    QByteArray mask;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray colours(colourRow, '\0');
        QByteArray maskBits(maskRow, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha != 0 && alpha != 255) {
                throw std::invalid_argument("an icon pixel is either opaque or transparent");
            }
            if (alpha == 0) {
                maskBits[x / 8] = static_cast<char>(maskBits[x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            colours[3 * x] = static_cast<char>(qBlue(pixel));
            colours[3 * x + 1] = static_cast<char>(qGreen(pixel));
            colours[3 * x + 2] = static_cast<char>(qRed(pixel));
        }
        bytes.append(colours);
        mask.append(maskBits);
    }
    bytes.append(mask);
    return bytes;
}

}  // namespace picturegen
