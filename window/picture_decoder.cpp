// Decoders for the two picture formats the window carries, so that start-up loads no image plugin.
#include "window/picture_decoder.h"

#include <QtEndian>
#include <array>
#include <cstdint>
#include <vector>

namespace window {
namespace {

// Bounds-checked little-endian reads; a read past the end fails the whole decode.
class Reader {
  public:
    // Keeps a bare pointer into the array's bytes, so the array must outlive the reader and stay
    // unmodified.
    explicit Reader(const QByteArray& data)
        : m_data(reinterpret_cast<const uchar*>(data.constData())), m_size(data.size()) {}

    // Tells whether count bytes starting at at lie inside the data. The end is tested by
    // subtraction, so a huge offset from the file cannot overflow the sum.
    bool has(qint64 at, qint64 count) const {
        return at >= 0 && count >= 0 && at <= m_size && count <= m_size - at;
    }
    // Neither this nor the wider reads below test the position; the caller must have had has()
    // confirm the range first.
    uchar byte(qint64 at) const { return m_data[at]; }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(m_data + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(m_data + at); }
    qint32 s32(qint64 at) const { return qFromLittleEndian<qint32>(m_data + at); }
    qint64 size() const { return m_size; }

  private:
    const uchar* m_data;
    qint64 m_size;
};

constexpr int kIconHeaderSize = 6;
constexpr int kIconEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
constexpr int kMaxSide = 1024;  // larger pictures are left to Qt

// Rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits are 30 bytes and take 32, while
// 17 mask bits take 4.
qint64 rowBytes(qint64 width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

}  // namespace

QImage PictureDecoder::decodeIcon(const QByteArray& data) {
    const Reader in(data);
    // Needs the header and one directory entry. Only that first entry is read, however many the
    // count announces.
    if (!in.has(0, kIconHeaderSize + kIconEntrySize) || in.u16(0) != 0 || in.u16(2) != 1 || in.u16(4) == 0) {
        return {};
    }
    // Held in 64 bits so that a large unsigned offset stays positive and has() can reject it.
    const qint64 offset = in.u32(kIconHeaderSize + 12);
    // An entry holding a PNG instead of a bitmap fails here, as its first four bytes are not the
    // header size.
    if (!in.has(offset, kBitmapHeaderSize) || in.u32(offset) != kBitmapHeaderSize) {
        return {};
    }
    const qint32 width = in.s32(offset + 4);
    const qint32 doubledHeight = in.s32(offset + 8);  // colour rows and mask rows
    const int bits = in.u16(offset + 14);
    const quint32 compression = in.u32(offset + 16);
    // A negative height, which would mean rows stored top down, is refused along with odd ones.
    // These limits also keep the size products below small.
    if (width < 1 || width > kMaxSide || doubledHeight < 2 || doubledHeight > 2 * kMaxSide ||
        doubledHeight % 2 != 0 || (bits != 24 && bits != 32) || compression != 0 ||
        in.u16(offset + 12) != 1) {
        return {};
    }
    const int height = doubledHeight / 2;
    const qint64 colourStride = rowBytes(width, bits);
    const qint64 maskStride = rowBytes(width, 1);
    const qint64 colours = offset + kBitmapHeaderSize;
    // The 1-bit mask rows follow directly after the last colour row.
    const qint64 mask = colours + colourStride * height;
    // This one test covers each byte the loops below read, so they index without further checks.
    if (!in.has(colours, colourStride * height + maskStride * height)) {
        return {};
    }

    // A 32-bit icon may leave its alpha bytes all zero and rely on the mask; taking them as they
    // are would make the whole picture invisible. One non-zero alpha byte makes alpha count for
    // all pixels, and the mask is then ignored.
    bool anyAlpha = false;
    if (bits == 32) {
        for (int y = 0; y < height && !anyAlpha; ++y) {
            for (int x = 0; x < width; ++x) {
                anyAlpha = anyAlpha || in.byte(colours + y * colourStride + 4 * x + 3) != 0;
            }
        }
    }
    QImage image(width, height, QImage::Format_ARGB32);
    const int bytesPerPixel = bits / 8;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom row first.
        const qint64 colourRow = colours + qint64(height - 1 - y) * colourStride;
        const qint64 maskRow = mask + qint64(height - 1 - y) * maskStride;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Pixels are stored blue, green, red and, at 32 bits, alpha.
            const qint64 p = colourRow + qint64(x) * bytesPerPixel;
            int alpha = 255;
            if (anyAlpha) {
                alpha = in.byte(p + 3);
            } else if ((in.byte(maskRow + x / 8) >> (7 - x % 8)) & 1) {
                alpha = 0;
            }
            // Fully transparent pixels are cleared to zero, so no colour stored beneath the mask
            // stays in the image.
            line[x] =
                alpha == 0 ? qRgba(0, 0, 0, 0) : qRgba(in.byte(p + 2), in.byte(p + 1), in.byte(p), alpha);
        }
    }
    return image;
}

namespace {

// Codes are at most 12 bits wide, which gives 4096 values.
constexpr int kMaxCodes = 4096;

// Decodes the LZW data of one GIF image (its sub-blocks already joined) into colour indices.
bool decodeLzw(const std::vector<uchar>& data, int minimumCodeSize, std::size_t wanted,
               std::vector<uchar>& indices) {
    // The first codes are one bit wider than this size, so 11 is the most that fits 12-bit codes.
    if (minimumCodeSize < 2 || minimumCodeSize > 11) {
        return false;
    }
    // Codes below this one stand for single indices. With a minimum size of 2 those are 0 to 3, 4
    // clears the table, 5 ends the data, and new strings start at 6 with 3-bit codes.
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    // A string is stored as the code of its beginning (prefix) plus its last index (suffix); first
    // holds its first index, which saves walking the chain to find it.
    std::array<quint16, kMaxCodes> prefix{};
    std::array<uchar, kMaxCodes> suffix{};
    std::array<uchar, kMaxCodes> first{};
    std::array<uchar, kMaxCodes> stack{};
    for (int i = 0; i < clearCode; ++i) {
        suffix[std::size_t(i)] = uchar(i);
        first[std::size_t(i)] = uchar(i);
    }
    int codeSize = minimumCodeSize + 1;
    int nextCode = endCode + 1;
    int previous = -1;
    quint32 buffer = 0;
    int bitCount = 0;
    std::size_t at = 0;
    while (indices.size() < wanted) {
        // Codes are packed from the low bit up and may straddle bytes. At most 11 bits are left
        // over when a byte is added, so the 32-bit buffer cannot overflow.
        while (bitCount < codeSize) {
            if (at >= data.size()) {
                return false;
            }
            buffer |= quint32(data[at++]) << bitCount;
            bitCount += 8;
        }
        const int code = int(buffer & ((1u << codeSize) - 1));
        buffer >>= codeSize;
        bitCount -= codeSize;
        // Resetting the counters is enough to empty the table: entries from nextCode up are not
        // used until they are written again.
        if (code == clearCode) {
            codeSize = minimumCodeSize + 1;
            nextCode = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode) {
            break;
        }
        // The first code after a clear must be a single index, and it defines no new string
        // because nothing precedes it.
        if (previous < 0) {
            if (code >= clearCode) {
                return false;
            }
            indices.push_back(uchar(code));
            previous = code;
            continue;
        }
        int walk = code;
        int depth = 0;
        uchar head;
        if (code < nextCode) {
            head = first[std::size_t(code)];
        } else if (code == nextCode) {
            // The code being defined: the previous string and its own first index.
            head = first[std::size_t(previous)];
            // Pushed first, so it comes out last. With a minimum size of 2, the codes 1, 6 give 1
            // and then 1, 1: code 6 is not yet defined and means string 1 followed by its own
            // first index.
            stack[std::size_t(depth++)] = head;
            walk = previous;
        } else {
            return false;
        }
        // The chain yields the string from its end to its start; the stack turns it round.
        while (walk >= clearCode) {
            stack[std::size_t(depth++)] = suffix[std::size_t(walk)];
            walk = prefix[std::size_t(walk)];
        }
        stack[std::size_t(depth++)] = uchar(walk);
        // Indices beyond the wanted count are dropped.
        while (depth > 0 && indices.size() < wanted) {
            indices.push_back(stack[std::size_t(--depth)]);
        }
        // Each later code defines the previous string plus the first index of the current one. A
        // full table stays as it is until the next clear code.
        if (nextCode < kMaxCodes) {
            prefix[std::size_t(nextCode)] = quint16(previous);
            suffix[std::size_t(nextCode)] = head;
            first[std::size_t(nextCode)] = first[std::size_t(previous)];
            ++nextCode;
            // The width grows as soon as the next code would not fit: after code 7 is defined,
            // nextCode is 8 and codes become 4 bits wide. At 12 bits it stays.
            if (nextCode == (1 << codeSize) && codeSize < 12) {
                ++codeSize;
            }
        }
        previous = code;
    }
    // An end code that came too early leaves too few indices and fails the decode.
    return indices.size() == wanted;
}

}  // namespace

QImage PictureDecoder::decodeGif(const QByteArray& data) {
    const Reader in(data);
    if (!in.has(0, 13) || !(data.startsWith("GIF89a") || data.startsWith("GIF87a"))) {
        return {};
    }
    const int screenWidth = in.u16(6);
    const int screenHeight = in.u16(8);
    const uchar screenFlags = in.byte(10);
    const uchar backgroundIndex = in.byte(11);
    if (screenWidth < 1 || screenHeight < 1 || screenWidth > kMaxSide || screenHeight > kMaxSide) {
        return {};
    }
    qint64 at = 13;
    std::vector<QRgb> globalTable;
    if (screenFlags & 0x80) {
        // The low three bits give 2 to 256 entries of three bytes each.
        const int entries = 2 << (screenFlags & 7);
        if (!in.has(at, 3 * entries)) {
            return {};
        }
        for (int i = 0; i < entries; ++i) {
            globalTable.push_back(
                qRgb(in.byte(at + 3 * i), in.byte(at + 3 * i + 1), in.byte(at + 3 * i + 2)));
        }
        at += 3 * entries;
    }
    int transparent = -1;
    while (in.has(at, 1)) {
        const uchar block = in.byte(at++);
        if (block == 0x21) {  // extension: label, then sub-blocks
            if (!in.has(at, 1)) {
                return {};
            }
            const uchar label = in.byte(at++);
            // Byte 0 of the block is its length, bit 0 of byte 1 says that a transparent index is
            // given, and byte 4 is that index.
            if (label == 0xF9 && in.has(at, 5) && in.byte(at) == 4 && (in.byte(at + 1) & 1)) {
                transparent = in.byte(at + 4);
            }
            while (in.has(at, 1) && in.byte(at) != 0) {
                at += 1 + in.byte(at);
            }
            // Steps over the zero length that ends the sub-blocks. If the data ran out instead,
            // the position is now past the end and the outer loop stops with a null image.
            ++at;
            continue;
        }
        // Anything but an image descriptor ends the decode here, including the trailer of a file
        // without images.
        if (block != 0x2C || !in.has(at, 9)) {
            return {};
        }
        const int left = in.u16(at);
        const int top = in.u16(at + 2);
        const int width = in.u16(at + 4);
        const int height = in.u16(at + 6);
        const uchar flags = in.byte(at + 8);
        at += 9;
        // The image must lie within the logical screen; the row and column writes below depend on
        // it.
        if (width < 1 || height < 1 || left + width > screenWidth || top + height > screenHeight) {
            return {};
        }
        // A local table replaces the global one entirely.
        std::vector<QRgb> table = globalTable;
        if (flags & 0x80) {
            const int entries = 2 << (flags & 7);
            if (!in.has(at, 3 * entries)) {
                return {};
            }
            table.clear();
            for (int i = 0; i < entries; ++i) {
                table.push_back(qRgb(in.byte(at + 3 * i), in.byte(at + 3 * i + 1), in.byte(at + 3 * i + 2)));
            }
            at += 3 * entries;
        }
        if (table.empty() || !in.has(at, 1)) {
            return {};
        }
        const int minimumCodeSize = in.byte(at++);
        std::vector<uchar> lzw;
        // The compressed data is cut into sub-blocks of up to 255 bytes at arbitrary places, so
        // codes can span them; they are joined before decoding.
        while (in.has(at, 1) && in.byte(at) != 0) {
            const int length = in.byte(at);
            if (!in.has(at + 1, length)) {
                return {};
            }
            lzw.insert(lzw.end(), reinterpret_cast<const uchar*>(data.constData()) + at + 1,
                       reinterpret_cast<const uchar*>(data.constData()) + at + 1 + length);
            at += 1 + length;
        }
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        std::vector<uchar> indices;
        indices.reserve(pixels);
        if (!decodeLzw(lzw, minimumCodeSize, pixels, indices)) {
            return {};
        }

        const bool hasTransparency = transparent >= 0;
        QImage image(screenWidth, screenHeight,
                     hasTransparency ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A background index outside the global table, or no global table at all, falls back to
        // the first colour of the image's own table.
        const QRgb background =
            backgroundIndex < globalTable.size() ? globalTable[backgroundIndex] : table[0];
        // This fill stays visible where the image does not cover the screen and where its pixels
        // are transparent.
        image.fill(hasTransparency ? qRgba(0, 0, 0, 0) : background);
        // Interlaced rows come in four passes: every 8th from 0, every 8th from 4, every 4th from 2, every
        // 2nd from 1.
        std::vector<int> rows;
        if (flags & 0x40) {
            // The list maps each decoded row to its place. For 10 rows it is 0, 8, 4, 2, 6, 1, 3,
            // 5, 7, 9.
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
                for (int y = start; y < height; y += step) {
                    rows.push_back(y);
                }
            }
        } else {
            for (int y = 0; y < height; ++y) {
                rows.push_back(y);
            }
        }
        for (int r = 0; r < height; ++r) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + rows[std::size_t(r)]));
            for (int x = 0; x < width; ++x) {
                const int index = indices[std::size_t(r) * std::size_t(width) + std::size_t(x)];
                // Tested before the table range, so a transparent index may lie beyond the table
                // without failing the picture.
                if (index == transparent) {
                    continue;
                }
                if (std::size_t(index) >= table.size()) {
                    return {};
                }
                line[left + x] = table[std::size_t(index)];
            }
        }
        // Returns after the first image, so later frames of an animation are not read.
        return image;
    }
    return {};
}

QImage PictureDecoder::decode(const QByteArray& data) {
    // Only chooses the decoder; decodeGif checks the full signature, and data of any other kind is
    // left for decodeIcon to reject.
    if (data.startsWith("GIF8")) {
        return decodeGif(data);
    }
    return decodeIcon(data);
}

}  // namespace window
