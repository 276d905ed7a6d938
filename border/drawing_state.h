// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What the border control keeps between paints: its strips, side regions, band surfaces and target size.
#pragma once

#include <QRect>
#include <QRegion>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "border/band_surface.h"
#include "border/gradient_strip.h"
#include "border/side_region.h"

namespace border {

/// The four sides of the frame, the index of the side regions.
enum class BorderSide : qint16 { Top = 0, Right = 1, Bottom = 2, Left = 3 };

/// One side copied from a band surface onto the target: the copy's rectangle on the target, in its device
/// pixels, before the side's region clips it.
struct SideCopy {
    BorderSide side = BorderSide::Top;
    bool fromHorizontalBand = true;
    QRect area;
    bool operator==(const SideCopy&) const = default;
};

/// The drawing objects and sizes of one control. Every object is a value that releases itself: a band
/// surface or a region exists exactly while its optional holds it. Sizes are device pixels of the target.
struct DrawingState {
    GradientStrip leftStrip;    ///< vertical, Color1 first; Left side, and Right with MiddleOut
    GradientStrip rightStrip;   ///< vertical, colours reversed; only without MiddleOut
    GradientStrip topStrip;     ///< horizontal, Color1 first; Top side, and Bottom with MiddleOut
    GradientStrip bottomStrip;  ///< horizontal, colours reversed; only without MiddleOut
    std::array<std::optional<QRegion>, 4>
        sideRegions;                            ///< by BorderSide, each resting with its box at (0, 0)
    std::array<SidePolygon, 4> sidePolygons{};  ///< what each side region was made from
    std::optional<BandSurface> horizontalBand;  ///< targetWidth + 1 wide, bandWidth high
    std::optional<BandSurface> verticalBand;    ///< bandWidth wide, targetHeight high
    bool targetFound = false;                   ///< the last paint found a surface to paint on
    qint32 targetWidth = 0;                     ///< the target's inner width + 1
    qint32 targetHeight = 0;                    ///< the target's inner height
    qint32 bandWidth = 0;                       ///< BorderWidth in the target's device pixels
    std::vector<SideCopy> lastCopies;           ///< the sides the last paint copied, in painting order
    quint64 copyCount = 0;                      ///< sides copied since the control was made

    int liveBandSurfaces() const { return int(horizontalBand.has_value()) + int(verticalBand.has_value()); }
    int liveSideRegions() const {
        int live = 0;
        for (const std::optional<QRegion>& region : sideRegions) {
            live += region.has_value() ? 1 : 0;
        }
        return live;
    }
};

}  // namespace border
