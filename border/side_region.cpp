// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The vertices of the mitred band of one side of the frame.
#include "border/side_region.h"

#include "border/checked_math.h"

namespace border {

SidePolygon CreateSidePolygon(qint32 cx, qint32 cy, qint16 start, qint16 end) {
    const qint16 sum = checked::add16(start, end, "the sum of the end signs");
    const bool horizontal = cx > cy;
    const qint32 length = horizontal ? cx : cy;
    qint32 t = horizontal ? cy : cx;
    if ((sum == 2 || sum == -2) && length < checked::mul(t, 2, "twice the band's thickness")) {
        t = length / 2;
    }

    auto plus = [](qint32 a, qint32 b) { return checked::add(a, b, "a side vertex"); };
    auto minus = [](qint32 a, qint32 b) { return checked::sub(a, b, "a side vertex"); };
    SidePolygon p{};
    if (horizontal) {
        p[0] = QPoint(start < 0 ? minus(t, 1) : 0, 0);
        p[1] = QPoint(start < 0 ? -1 : (start > 0 ? t : 0), t);
        p[2] = QPoint(minus(plus(length, end < 0 ? 1 : 0), end > 0 ? t : 0), t);
        p[3] = QPoint(minus(plus(length, end < 0 ? 1 : 0), end < 0 ? t : 0), 0);
    } else {
        p[0] = QPoint(0, start < 0 ? minus(t, 1) : (start > 0 ? -1 : 0));
        p[1] = QPoint(0, minus(length, end < 0 ? t : 0));
        p[2] = QPoint(t, minus(length, end > 0 ? t : 0));
        p[3] = QPoint(t, start < 0 ? -1 : (start > 0 ? minus(t, 1) : 0));
    }
    p[4] = p[0];
    return p;
}

}  // namespace border
