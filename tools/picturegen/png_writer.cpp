// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Writes a picture as a PNG file of 8-bit red, green, blue and alpha, the same bytes on every machine.
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "byte_order.h"

namespace picturegen {

namespace {

// A stored deflate block holds its length in 16 bits, so longer data has to be split.
constexpr qsizetype kMaxStoredBlock = 0xffff;

// Table entry n is the result of shifting byte n through the reflected CRC-32 polynomial bit by
// bit. For n = 128, seven plain shifts leave 1 and the eighth step gives 0xedb88320.
std::array<quint32, 256> crcTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

quint32 crc32(const QByteArray& bytes) {
    static const std::array<quint32, 256> table = crcTable();
    quint32 c = 0xffffffffu;
    for (char byte : bytes) {
        c = table[(c ^ static_cast<quint8>(byte)) & 0xff] ^ (c >> 8);
    }
    return c ^ 0xffffffffu;
}

// Both sums stay below 65521 and so fit into 16 bits each. The bytes 1 and 2 take a from 1 to 2 to
// 4 and b from 0 to 2 to 6, giving 0x00060004. The cast to quint8 matters where char is signed,
// since 0xff would otherwise be added as -1.
quint32 adler32(const QByteArray& bytes) {
    quint32 a = 1;
    quint32 b = 0;
    for (char byte : bytes) {
        a = (a + static_cast<quint8>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The length counts the data alone, while the checksum covers the type and the data, which is why
// the two are joined first.
void appendChunk(QByteArray& file, const char* type, const QByteArray& data) {
    appendBig32(file, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    file.append(typed);
    appendBig32(file, crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks.
QByteArray storedZlib(const QByteArray& raw) {
    QByteArray stream;
    stream.append(static_cast<char>(0x78));  // deflate, 32 KiB window
    stream.append(static_cast<char>(0x01));  // no dictionary, fastest; makes the header a multiple of 31
    qsizetype at = 0;
    // The loop tests at its end so that empty input still gets one final block; a stream without a
    // final block would be incomplete. For 70000 bytes it writes blocks of 65535 and 4465, and
    // only the second is marked last.
    do {
        const qsizetype length = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        stream.append(static_cast<char>(last ? 1 : 0));
        appendLittle16(stream, static_cast<quint16>(length));
        // The length is followed by its one's complement, so 5 is stored as 0x0005 and 0xfffa.
        // Both are little-endian, unlike the checksum that closes the stream.
        appendLittle16(stream, static_cast<quint16>(~length & 0xffff));
        stream.append(raw.mid(at, length));
        at += length;
    } while (at < raw.size());
    appendBig32(stream, adler32(raw));
    return stream;
}

}  // namespace

QByteArray encodePng(const QImage& source) {
    // The limit also bounds the raw data: 4096 rows of 1 + 4 × 4096 bytes are about 67 MB, well
    // within a chunk's 32-bit length.
    if (source.isNull() || source.width() > 4096 || source.height() > 4096) {
        throw std::invalid_argument("a PNG picture here is 1 to 4096 pixels wide and high");
    }
    // One known format with alpha not multiplied into the colours, which is how PNG stores them.
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);

    QByteArray header;
    appendBig32(header, static_cast<quint32>(picture.width()));
    appendBig32(header, static_cast<quint32>(picture.height()));
    header.append(static_cast<char>(8));  // bits per sample
    header.append(static_cast<char>(6));  // red, green, blue and alpha
    header.append('\0');                  // deflate
    header.append('\0');                  // adaptive filtering
    header.append('\0');                  // not interlaced

    QByteArray raw;
    for (int y = 0; y < picture.height(); ++y) {
        raw.append('\0');  // filter: none
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Samples are taken out one by one, so the file does not depend on the machine's byte
            // order.
            raw.append(static_cast<char>(qRed(pixel)));
            raw.append(static_cast<char>(qGreen(pixel)));
            raw.append(static_cast<char>(qBlue(pixel)));
            raw.append(static_cast<char>(qAlpha(pixel)));
        }
    }

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", storedZlib(raw));
    appendChunk(file, "IEND", QByteArray());
    return file;
}

}  // namespace picturegen
