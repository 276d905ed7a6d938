// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Every file the generator writes, as names and bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace picturegen {

struct PictureFile {
    QString path;  ///< relative to the folder the file goes into
    QByteArray bytes;
};

/// The four pictures the game carries as resources: window_icon.ico, yellow_spider.ico, red_spider.ico and
/// instructions.gif.
std::vector<PictureFile> gamePictures();
/// The same four drawn afresh at 2 and 3 device pixels to a pixel, for screens that scale: for a picture
/// "name.ext" the files "scaled/name@2x.ext" and "scaled/name@3x.ext", in the same format.
std::vector<PictureFile> scaledPictures();
/// The window icon as PNG files for the desktop, "<size>x<size>/varnokel.png" for 16, 32, 48, 64, 128 and 256
/// pixels.
std::vector<PictureFile> desktopIcons();

}  // namespace picturegen
