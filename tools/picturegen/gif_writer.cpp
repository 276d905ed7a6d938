// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Writes a picture as a GIF89a file of one image with its own colour table.
#include "gif_writer.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "byte_order.h"
#include "lzw_encoder.h"

namespace picturegen {

namespace {

// Encodes an opaque picture in two passes over its pixels. The first counts the colours and
// rejects transparency; the counts fix the order of the colour table, and the second pass replaces
// each pixel by its table index for the LZW encoder. The checks made here all come before the
// first output byte.
constexpr int kMaxSubBlock = 255;

// Starts at 2 because GIF needs an LZW minimum code size of at least 2, even for two colours; 16
// gives 4, while 2 or 100 throws.
int log2Exact(int value) {
    for (int bits = 2; bits <= 8; ++bits) {
        if (value == (1 << bits)) {
            return bits;
        }
    }
    throw std::invalid_argument("the colour table holds 4, 8, ..., 256 entries");
}

}  // namespace

QByteArray encodeGif(const QImage& source, int tableSize) {
    const int tableBits = log2Exact(tableSize);
    if (source.isNull() || source.width() > 0xffff || source.height() > 0xffff) {
        throw std::invalid_argument("a GIF image is 1 to 65535 pixels wide and high");
    }
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    const int width = picture.width();
    const int height = picture.height();

    QHash<QRgb, int> counts;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) != 255) {
                throw std::invalid_argument("a GIF picture without transparency must be opaque");
            }
            ++counts[pixel];
        }
    }
    if (counts.size() > tableSize) {
        throw std::invalid_argument("the picture has more colours than the colour table holds");
    }
    std::vector<QRgb> table(counts.keyBegin(), counts.keyEnd());
    // Hash order is not dependable, so equal counts fall back to the colour value; without that
    // the same picture could give different files.
    std::sort(table.begin(), table.end(),
              [&](QRgb a, QRgb b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
    QHash<QRgb, int> indexOf;
    for (std::size_t i = 0; i < table.size(); ++i) {
        indexOf.insert(table[i], static_cast<int>(i));
    }

    QByteArray bytes("GIF89a");
    appendLittle16(bytes, static_cast<quint16>(width));
    appendLittle16(bytes, static_cast<quint16>(height));
    // No global colour table; 8 bits per primary colour in the original picture.
    bytes.append(static_cast<char>(0x70));
    bytes.append('\0');  // background colour index
    bytes.append('\0');  // no aspect ratio

    bytes.append(',');  // image separator
    appendLittle16(bytes, 0);
    appendLittle16(bytes, 0);
    appendLittle16(bytes, static_cast<quint16>(width));
    appendLittle16(bytes, static_cast<quint16>(height));
    // A local colour table of 2^(n + 1) entries, not interlaced, not sorted.
    bytes.append(static_cast<char>(0x80 | (tableBits - 1)));
    // Writes all tableSize entries, used or not: a reader takes 3 * tableSize bytes as colours, so
    // a shorter table would swallow image data.
    for (int i = 0; i < tableSize; ++i) {
        const QRgb colour = i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : 0;
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qBlue(colour)));
    }

    std::vector<std::uint8_t> indices;
    // Casting first keeps the product out of int, which 65535 x 65535 would overflow.
    indices.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The first pass counted every pixel, so each lookup finds its colour, and at most 256
            // entries keep the index within a byte.
            indices.push_back(static_cast<std::uint8_t>(indexOf.value(picture.pixel(x, y))));
        }
    }
    const QByteArray codes = LzwEncoder(tableBits).encode(indices);
    bytes.append(static_cast<char>(tableBits));
    // The length must fit one byte and must not be 0, which would end the data early: 600 bytes go
    // out as 255, 255 and 90.
    for (qsizetype at = 0; at < codes.size(); at += kMaxSubBlock) {
        const qsizetype length = std::min<qsizetype>(kMaxSubBlock, codes.size() - at);
        bytes.append(static_cast<char>(length));
        bytes.append(codes.mid(at, length));
    }
    bytes.append('\0');  // block terminator
    bytes.append(';');   // trailer
    return bytes;
}

}  // namespace picturegen
