// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The mitred polygon of one side of the frame, before it becomes a region.
#pragma once

#include <QPoint>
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

}  // namespace border
