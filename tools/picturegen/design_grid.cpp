// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Shapes drawn on the 48-pixel design grid and laid onto a square of any size.
#include "design_grid.h"

#include <cassert>
#include <cstdlib>

namespace picturegen {

// Rasterises design-grid shapes into pixel masks in integers alone. The disc, arc and quadrant
// tests compare pixel centres with design coordinates in a common unit, in which the picture is 96
// * size_ wide, so neither side needs a division. Lines instead turn each point into a brush's
// top-left pixel and stamp a square at every step between them.
DesignGrid::DesignGrid(int size) : size_(size) {
    assert(size > 0 && size <= 1024);
}

long long DesignGrid::scaled(int design) const {
    return static_cast<long long>(design) * size_;
}

long long DesignGrid::centreUnits(int p) const {
    return (2LL * p + 1) * kDesignSize;
}

// At size 96 the stroke is 2, so design 11, the centre of pixel 5, gives (1056 - 48) / 96 = 10:
// the brush covers pixels 10 and 11.
int DesignGrid::brushOrigin(int design) const {
    // The brush's centre lies (stroke - 1) / 2 pixels right of its first pixel's left edge. Floor division:
    // design coordinates left of or above the picture give negative pixels.
    const long long numerator = scaled(design) - static_cast<long long>(stroke() - 1) * kDesignSize;
    const long long denominator = 2LL * kDesignSize;
    long long quotient = numerator / denominator;
    // C++ division rounds towards zero, so a negative inexact quotient is one too high: at size
    // 48, design -1 gives -48 / 96 = 0, corrected to -1.
    if (numerator % denominator != 0 && numerator < 0) {
        --quotient;
    }
    return static_cast<int>(quotient);
}

PixelMask DesignGrid::disc(Point centre, int radius) const {
    PixelMask mask(size_);
    const long long r = scaled(radius);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const long long dx = centreUnits(x) - scaled(centre.x);
            const long long dy = centreUnits(y) - scaled(centre.y);
            if (dx * dx + dy * dy < r * r) {
                mask.set(x, y);
            }
        }
    }
    return mask;
}

PixelMask DesignGrid::arc(Point centre, int inner, int outer, Point from, Point to) const {
    PixelMask mask(size_);
    const long long rIn = scaled(inner);
    const long long rOut = scaled(outer);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const long long dx = centreUnits(x) - scaled(centre.x);
            const long long dy = centreUnits(y) - scaled(centre.y);
            const long long d2 = dx * dx + dy * dy;
            // With y downwards a positive cross product means "clockwise of".
            const bool afterFrom = from.x * dy - from.y * dx >= 0;
            // Both edges of the sector count as inside. From (1, 0) to (0, 1) the tests reduce to
            // dy >= 0 and dx >= 0, the lower right quarter.
            const bool beforeTo = dx * to.y - dy * to.x >= 0;
            if (d2 >= rIn * rIn && d2 < rOut * rOut && afterFrom && beforeTo) {
                mask.set(x, y);
            }
        }
    }
    return mask;
}

PixelMask DesignGrid::quadrant(Point corner) const {
    PixelMask mask(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            if (centreUnits(x) >= scaled(corner.x) && centreUnits(y) >= scaled(corner.y)) {
                mask.set(x, y);
            }
        }
    }
    return mask;
}

PixelMask DesignGrid::line(std::initializer_list<Point> points) const {
    PixelMask mask(size_);
    const Point* previous = nullptr;
    for (const Point& p : points) {
        if (previous != nullptr) {
            drawSegment(mask, *previous, p);
        } else {
            // The first point is stamped by itself, so a list of one point still leaves a mark; an
            // empty list stamps nothing.
            stamp(mask, brushOrigin(p.x), brushOrigin(p.y));
        }
        previous = &p;
    }
    return mask;
}

void DesignGrid::stamp(PixelMask& mask, int x, int y) const {
    for (int dy = 0; dy < stroke(); ++dy) {
        for (int dx = 0; dx < stroke(); ++dx) {
            mask.set(x + dx, y + dy);
        }
    }
}

void DesignGrid::drawSegment(PixelMask& mask, Point from, Point to) const {
    // Bresenham's line between the brushes at the two points.
    int x = brushOrigin(from.x);
    int y = brushOrigin(from.y);
    const int x1 = brushOrigin(to.x);
    const int y1 = brushOrigin(to.y);
    const int dx = std::abs(x1 - x);
    const int dy = -std::abs(y1 - y);
    const int stepX = x < x1 ? 1 : -1;
    const int stepY = y < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        stamp(mask, x, y);
        if (x == x1 && y == y1) {
            return;
        }
        // Both tests use the error from before either update. From pixel (0, 0) to (3, 1) it
        // starts at 2 and visits (1, 0) and (2, 1) on the way: the second pass takes both steps, a
        // diagonal move.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace picturegen
