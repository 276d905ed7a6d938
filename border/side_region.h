// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The mitred band of one side of the frame: its vertices and the region of pixels they enclose.
#pragma once

#include <QPoint>
#include <QRegion>
#include <QtGlobal>
#include <array>

namespace border {

/// Five points, the fifth repeating the first.
using SidePolygon = std::array<QPoint, 5>;

/// The trapezoid of a band of box size cx x cy: horizontal when cx > cy (length cx, thickness cy), else
/// vertical (thickness cx, length cy). start and end (-1, 0 or +1) say how each end is cut: the long edge
/// lies at y = 0 or x = 0 when they are +1, at the far edge when they are -1. When both ends are cut the same
/// way and the band is shorter than twice its thickness, the thickness becomes half the length, making a
/// triangle. Throws OverflowError when start + end does not fit 16 bits or twice the thickness does not fit
/// 32 bits.
SidePolygon CreateSidePolygon(qint32 cx, qint32 cy, qint16 start, qint16 end);

/// The pixels inside a closed polygon, exactly as QRegion(QPolygon, fillRule) has them: pixel (x, y)
/// belongs to it when its top-left corner lies inside by the fill rule, a point on a left edge counting as
/// inside and one on a right edge as outside. Empty for fewer than two points.
QRegion polygonRegion(const QPoint* points, int count, Qt::FillRule fillRule);

/// The region of a side's polygon, with the winding rule.
inline QRegion sideRegion(const SidePolygon& polygon) {
    return polygonRegion(polygon.data(), int(polygon.size()), Qt::WindingFill);
}

/// Moves region so that the top-left corner of its bounding box lands on (x, y); an empty region stays.
/// Throws OverflowError when a coordinate of the moved box does not fit 32 bits.
void moveRegionTo(QRegion& region, qint32 x, qint32 y);

}  // namespace border
