// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads the game's pictures, keeping the icons' transparency.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

/// The picture in a file or resource (":/pictures/yellow_spider.ico"), read by Qt's image readers; a null
/// image if it cannot be read. For an icon file the image's 1-bit mask is applied as well: Qt's ICO reader
/// leaves the mask out for images of 16 or more bits per pixel, which would show the transparent parts of the
/// spiders black.
QImage readPicture(const QString& path);

/// Where the rendering of a picture at `scale` device pixels to a pixel lies: for "<folder>/<name>.<ext>"
/// the file "<folder>/scaled/<name>@<scale>x.<ext>"; scale 1 is the picture's own path.
QString renderingPath(const QString& path, int scale);

}  // namespace pictures
