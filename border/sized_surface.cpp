// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What drawing surfaces of a size in pixels have alike: AutoRedraw, ScaleMode and the size in its units.
#include "border/sized_surface.h"

#include "border/twips.h"

namespace border {

void SizedSurface::setAutoRedraw(bool on) {
    if (on == m_autoRedraw) {
        return;
    }
    m_autoRedraw = on;
    autoRedrawChanged();
}

double SizedSurface::scaleWidth() const {
    return pixelsInScaleUnits(innerSize().width(), m_scaleMode, true);
}

double SizedSurface::scaleHeight() const {
    return pixelsInScaleUnits(innerSize().height(), m_scaleMode, false);
}

void SizedSurface::autoRedrawChanged() {}

}  // namespace border
