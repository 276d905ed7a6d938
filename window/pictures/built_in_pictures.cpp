// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The pictures the window shows at scale 1, decoded when the program was built.
#include "window/pictures/built_in_pictures.h"

#include <QtGlobal>

namespace pictures {
namespace {

struct BuiltInPicture {
    const char16_t* path;
    int width;
    int height;
    QImage::Format format;
    const QRgb* pixels;  ///< rows top to bottom, width pixels each
};

}  // namespace
}  // namespace pictures

// kBuiltInPictures, written by varnokel_picture_baker at build time.
#include "built_in_picture_data.h"

namespace pictures {

QImage builtInPicture(QStringView path) {
    for (const BuiltInPicture& p : kBuiltInPictures) {
        if (path == QStringView(p.path)) {
            return {reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, qsizetype(p.width) * 4,
                    p.format};
        }
    }
    return {};
}

QStringList builtInPicturePaths() {
    QStringList paths;
    for (const BuiltInPicture& p : kBuiltInPictures) {
        paths.append(QString::fromUtf16(p.path));
    }
    return paths;
}

}  // namespace pictures
