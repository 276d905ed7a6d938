// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Shapes drawn on the 48-pixel design grid and laid onto a square of any size.
#pragma once

#include <initializer_list>

#include "pixel_mask.h"

namespace picturegen {

/// A point of the 48-pixel design grid in half pixels, so that both pixel centres and pixel corners are whole
/// numbers: the centre of pixel (i, j) is (2i + 1, 2j + 1), its top-left corner (2i, 2j). y grows downwards.
struct Point {
    int x = 0;
    int y = 0;
};

/// The centre of pixel (i, j) of the design grid.
constexpr Point at(int i, int j) {
    return {2 * i + 1, 2 * j + 1};
}

/// Lays shapes given in design coordinates onto a square of size() pixels. Every test is done in whole
/// numbers, so a picture comes out the same on every machine.
class DesignGrid {
  public:
    static constexpr int kDesignSize = 48;

    /// Precondition: 0 < size <= 1024.
    explicit DesignGrid(int size);

    int size() const { return size_; }
    /// The width in pixels of a line one design pixel wide: one pixel up to twice the design size, then as
    /// many pixels as the design grid is enlarged, so that a picture drawn at 2x or 3x keeps its proportions.
    int stroke() const { return size_ < 2 * kDesignSize ? 1 : size_ / kDesignSize; }

    /// The pixels whose centres lie strictly inside the circle; radius in half pixels.
    PixelMask disc(Point centre, int radius) const;
    /// The pixels whose centres lie at a distance d from centre with inner <= d < outer (half pixels) and
    /// within the sector turning clockwise on screen from the direction `from` to the direction `to`, which
    /// must be less than half a turn apart.
    PixelMask arc(Point centre, int inner, int outer, Point from, Point to) const;
    /// The pixels whose centres lie at or right of x and at or below y.
    PixelMask quadrant(Point corner) const;
    /// A line stroke() pixels wide, corner-connected, through the given points in turn: a square brush of
    /// stroke() pixels centred on each point of the line (for a one-pixel brush: the pixel holding it).
    PixelMask line(std::initializer_list<Point> points) const;

  private:
    /// A design coordinate in the units of centreUnits().
    long long scaled(int design) const;
    /// The centre of pixel p in units of 1 / (2 * kDesignSize * size()) of the picture's width.
    long long centreUnits(int p) const;
    /// The first pixel of the brush centred on a design coordinate.
    int brushOrigin(int design) const;
    void stamp(PixelMask& mask, int x, int y) const;
    void drawSegment(PixelMask& mask, Point from, Point to) const;

    int size_;
};

}  // namespace picturegen
