// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Out-of-line destructors of the host contract, so that its vtables live in one place, and its defaults.
#include "border/border_host.h"

#include <QImage>
#include <QRegion>

#include "border/band_surface.h"

namespace border {

DrawingSurface::~DrawingSurface() = default;

bool DrawingSurface::hasPixels() {
    const QImage* image = persistentImage();
    return image != nullptr && !image->isNull();
}

void DrawingSurface::copyThrough(const QImage& pixels, const QRegion& region, const QRect& area) {
    if (QImage* image = persistentImage()) {
        copyPixelsThrough(pixels, region, *image, area);
    }
}

BorderContainer::~BorderContainer() = default;

}  // namespace border
