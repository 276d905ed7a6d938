// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A square grid of on/off pixels and the set operations the pictures are built from.
#pragma once

#include <vector>

namespace picturegen {

/// A square of size x size pixels, each on or off. Coordinates outside the square read as off and are ignored
/// when set, so shapes may run over the edge.
class PixelMask {
  public:
    /// An empty mask. Precondition: size > 0.
    explicit PixelMask(int size);

    int size() const { return size_; }
    bool contains(int x, int y) const;
    void set(int x, int y);
    /// The number of pixels that are on.
    int count() const;

    PixelMask operator|(const PixelMask& other) const;  ///< union
    PixelMask operator&(const PixelMask& other) const;  ///< intersection
    PixelMask operator-(const PixelMask& other) const;  ///< pixels of this mask not in other

    /// This mask plus each pixel that touches one of its pixels, edges or corners; with pixels > 1, grown
    /// that many times.
    PixelMask grown(int pixels = 1) const;
    /// The pixels of this mask next to a pixel outside it (left, right, above or below): a one-pixel outline
    /// without gaps. With pixels > 1, the outline that many pixels wide: what is left when the rim is peeled
    /// off that many times.
    PixelMask rim(int pixels = 1) const;
    /// The mask moved by (dx, dy) pixels; what moves past the edge is lost.
    PixelMask shifted(int dx, int dy) const;

  private:
    int size_;
    std::vector<unsigned char> bits_;
};

}  // namespace picturegen
