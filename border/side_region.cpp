// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The mitred band of one side of the frame: its vertices and the region of pixels they enclose.
#include "border/side_region.h"

#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "border/checked_math.h"

namespace border {
namespace {

// Coordinates up to this size keep every product of the scan conversion inside 64 bits.
constexpr qint64 kScanLimit = qint64(1) << 30;

// The conversion QRegion makes of a polygon, done band by band: QRegion's own costs some 30 microseconds
// for a side of a 778 x 642 frame (bench_border), more than painting the whole frame. Rows with the same
// spans become one band.
QRegion scanPolygon(const QPoint* points, int count, bool winding) {
    struct Edge {
        qint64 x0, y0, dx, dy;  // dy > 0: the edge runs downwards from (x0, y0)
        int direction;
    };
    std::vector<Edge> edges;
    qint64 top = std::numeric_limits<qint64>::max();
    qint64 bottom = std::numeric_limits<qint64>::min();
    for (int i = 0; i < count; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % count];
        if (std::abs(qint64(a.x())) > kScanLimit || std::abs(qint64(a.y())) > kScanLimit) {
            return QRegion(QPolygon(QList<QPoint>(points, points + count)),
                           winding ? Qt::WindingFill : Qt::OddEvenFill);
        }
        if (a.y() == b.y()) {
            continue;
        }
        const bool down = a.y() < b.y();
        const QPoint& upper = down ? a : b;
        const QPoint& lower = down ? b : a;
        edges.push_back({upper.x(), upper.y(), qint64(lower.x()) - upper.x(), qint64(lower.y()) - upper.y(),
                         down ? 1 : -1});
        top = std::min<qint64>(top, upper.y());
        bottom = std::max<qint64>(bottom, lower.y());
    }
    if (edges.empty()) {
        return {};
    }
    std::vector<qint64> levels;
    for (const Edge& e : edges) {
        levels.push_back(e.y0);
        levels.push_back(e.y0 + e.dy);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<QRect> rects;
    std::vector<std::pair<qint64, int>> crossings;
    std::vector<std::pair<int, int>> spans;
    std::vector<std::pair<int, int>> bandSpans;
    qint64 bandTop = top;
    auto flush = [&](qint64 end) {
        for (const auto& span : bandSpans) {
            rects.emplace_back(span.first, int(bandTop), span.second - span.first, int(end - bandTop));
        }
    };
    auto spansOfRow = [&](qint64 y) {
        crossings.clear();
        for (const Edge& e : edges) {
            if (y < e.y0 || y >= e.y0 + e.dy) {
                continue;
            }
            // The first pixel column at or right of the edge: the ceiling of its x on this row.
            const qint64 n = (y - e.y0) * e.dx;
            const qint64 q = n / e.dy;
            const qint64 step = (n % e.dy != 0 && n > 0) ? 1 : 0;
            crossings.emplace_back(e.x0 + q + step, e.direction);
        }
        std::sort(crossings.begin(), crossings.end());
        spans.clear();
        int wind = 0;
        qint64 start = 0;
        for (const auto& [x, direction] : crossings) {
            const bool wasInside = winding ? wind != 0 : (wind & 1) != 0;
            wind += direction;
            const bool isInside = winding ? wind != 0 : (wind & 1) != 0;
            if (!wasInside && isInside) {
                start = x;
            } else if (wasInside && !isInside && start < x) {
                if (!spans.empty() && spans.back().second == int(start)) {
                    spans.back().second = int(x);
                } else {
                    spans.emplace_back(int(start), int(x));
                }
            }
        }
    };
    auto nextRow = [&](qint64 y) {
        if (spans != bandSpans) {
            flush(y);
            bandSpans = spans;
            bandTop = y;
        }
    };
    // Between two vertex levels the same edges are active; when all of them are vertical every row of the
    // interval has the spans of its first row.
    for (size_t level = 0; level + 1 < levels.size(); ++level) {
        const qint64 from = levels[level];
        const qint64 to = levels[level + 1];
        bool straight = true;
        for (const Edge& e : edges) {
            if (e.dx != 0 && e.y0 <= from && from < e.y0 + e.dy) {
                straight = false;
                break;
            }
        }
        if (straight) {
            spansOfRow(from);
            nextRow(from);
            continue;
        }
        for (qint64 y = from; y < to; ++y) {
            spansOfRow(y);
            nextRow(y);
        }
    }
    flush(bottom);
    QRegion region;
    if (!rects.empty()) {
        region.setRects(rects.data(), int(rects.size()));
    }
    return region;
}

}  // namespace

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

QRegion polygonRegion(const QPoint* points, int count, Qt::FillRule fillRule) {
    if (points == nullptr || count < 2) {
        return {};
    }
    return scanPolygon(points, count, fillRule == Qt::WindingFill);
}

void moveRegionTo(QRegion& region, qint32 x, qint32 y) {
    if (region.isEmpty()) {
        return;
    }
    const QRect box = region.boundingRect();
    const qint32 dx = checked::sub(x, box.left(), "a region's move");
    const qint32 dy = checked::sub(y, box.top(), "a region's move");
    // QRect's right() is width - 1 from its left: the right and bottom edges must fit as well.
    checked::add(checked::add(box.right(), 1, "a region's move"), dx, "a region's move");
    checked::add(checked::add(box.bottom(), 1, "a region's move"), dy, "a region's move");
    region.translate(dx, dy);
}

}  // namespace border
