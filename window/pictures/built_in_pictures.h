// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The pictures the window shows at scale 1, decoded when the program was built.
#pragma once

#include <QImage>
#include <QStringList>
#include <QStringView>

namespace pictures {

/// The picture that readPicture(path) reads, decoded with Qt's readers when the program was built, in the
/// form a QPixmap takes without a conversion or a copy: premultiplied 32-bit ARGB where a pixel is
/// transparent, 32-bit RGB where none is. Its pixels are read-only data of the program, so showing it needs
/// no image plug-in, no decoding and no memory of its own. A null image for a path whose picture is not built
/// in (the renderings for screens that scale among them).
QImage builtInPicture(QStringView path);

/// The paths (":/pictures/...", ":/icons/...") whose pictures are built in.
QStringList builtInPicturePaths();

}  // namespace pictures
