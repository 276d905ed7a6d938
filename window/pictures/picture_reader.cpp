// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads the game's pictures, keeping the icons' transparency.
#include "window/pictures/picture_reader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <optional>

namespace pictures {

namespace {

quint32 little(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    }
    return value;
}

// Where the mask of an icon file's first image lies, and how its rows are laid out.
struct MaskLayout {
    qsizetype offset;
    int width;
    int height;
    int rowBytes;
};

// The mask of the first image, if the bytes are an icon file whose first image is a bitmap with a mask (PNG
// images and 32-bit bitmaps carry their transparency in their pixels).
std::optional<MaskLayout> maskOf(const QByteArray& bytes) {
    constexpr qsizetype kEntry = 6;
    constexpr qsizetype kInfoHeader = 40;
    if (bytes.size() < kEntry + 16 || little(bytes, 0, 2) != 0 || little(bytes, 2, 2) != 1 ||
        little(bytes, 4, 2) == 0) {
        return std::nullopt;
    }
    const int width = static_cast<quint8>(bytes[kEntry]) == 0 ? 256 : static_cast<quint8>(bytes[kEntry]);
    const int height =
        static_cast<quint8>(bytes[kEntry + 1]) == 0 ? 256 : static_cast<quint8>(bytes[kEntry + 1]);
    const qsizetype image = little(bytes, kEntry + 12, 4);
    if (image < 0 || image + kInfoHeader > bytes.size() || little(bytes, image, 4) < kInfoHeader) {
        return std::nullopt;
    }
    const qsizetype header = little(bytes, image, 4);
    const int bits = static_cast<int>(little(bytes, image + 14, 2));
    if (bits == 0 || bits >= 32) {
        return std::nullopt;
    }
    const quint32 used = little(bytes, image + 32, 4);
    const qsizetype palette = bits <= 8 ? 4 * qsizetype(used != 0 ? used : 1u << bits) : 0;
    const qsizetype colourRow = (qsizetype(width) * bits + 31) / 32 * 4;
    const int maskRow = (width + 31) / 32 * 4;
    const qsizetype mask = image + header + palette + colourRow * height;
    if (mask + qsizetype(maskRow) * height > bytes.size()) {
        return std::nullopt;
    }
    return MaskLayout{mask, width, height, maskRow};
}

}  // namespace

QImage readPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Named by the file's suffix, the format's reader is the only image plug-in loaded; left to guess, Qt
    // would load and ask every installed one (JPEG among them) at start-up.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QImageReader reader(&buffer, dot < 0 ? QByteArray() : path.mid(dot + 1).toLatin1().toLower());
    reader.setAutoDetectImageFormat(dot < 0);
    QImage picture = reader.read();
    if (picture.isNull() && !reader.format().isEmpty()) {
        // A file whose suffix does not tell its format is read by what its contents say.
        buffer.seek(0);
        QImageReader guessing(&buffer);
        picture = guessing.read();
    }
    if (picture.isNull()) {
        return {};
    }
    const std::optional<MaskLayout> mask = maskOf(bytes);
    if (!mask || mask->width != picture.width() || mask->height != picture.height()) {
        return picture;
    }
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < mask->height; ++y) {
        // Mask rows are stored bottom row first, one bit a pixel, the leftmost in the highest bit; 1 means
        // transparent.
        const qsizetype row = mask->offset + qsizetype(mask->height - 1 - y) * mask->rowBytes;
        for (int x = 0; x < mask->width; ++x) {
            if ((static_cast<quint8>(bytes[row + x / 8]) & (0x80 >> (x % 8))) != 0) {
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return picture;
}

QString renderingPath(const QString& path, int scale) {
    if (scale == 1) {
        return path;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString name = dot < 0 ? file : file.left(dot);
    const QString extension = dot < 0 ? QString() : file.mid(dot);
    return folder + QStringLiteral("scaled/") + name + QStringLiteral("@%1x").arg(scale) + extension;
}

}  // namespace pictures
