// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A square grid of on/off pixels and the set operations the pictures are built from.
#include "pixel_mask.h"

#include <algorithm>
#include <cassert>

namespace picturegen {

// The cast comes before the multiplication so that the product is computed as std::size_t and not
// as int. Pixels are stored row by row, and each element is exactly 0 or 1, which count and the
// operators rely on.
PixelMask::PixelMask(int size) : size_(size), bits_(static_cast<std::size_t>(size) * size, 0) {
    assert(size > 0);
}

bool PixelMask::contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) {
        return false;
    }
    return bits_[static_cast<std::size_t>(y) * size_ + x] != 0;
}

void PixelMask::set(int x, int y) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) {
        return;
    }
    bits_[static_cast<std::size_t>(y) * size_ + x] = 1;
}

// Counts elements equal to 1, so a pixel stored as any other nonzero value would be missed.
int PixelMask::count() const {
    return static_cast<int>(std::count(bits_.begin(), bits_.end(), 1));
}

PixelMask PixelMask::operator|(const PixelMask& other) const {
    assert(other.size_ == size_);
    PixelMask result(size_);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        result.bits_[i] = bits_[i] | other.bits_[i];
    }
    return result;
}

PixelMask PixelMask::operator&(const PixelMask& other) const {
    assert(other.size_ == size_);
    PixelMask result(size_);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        result.bits_[i] = bits_[i] & other.bits_[i];
    }
    return result;
}

PixelMask PixelMask::operator-(const PixelMask& other) const {
    assert(other.size_ == size_);
    PixelMask result(size_);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        // The XOR with 1 flips the other mask's bit: 1 minus 1 is 1 & 0 = 0, and 1 minus 0 is 1 &
        // 1 = 1.
        result.bits_[i] = bits_[i] & (other.bits_[i] ^ 1);
    }
    return result;
}

// Recurses once per extra pixel, so grown(3) makes three passes and a lone pixel away from the
// edge becomes 3x3, then 5x5, then 7x7.
PixelMask PixelMask::grown(int pixels) const {
    if (pixels > 1) {
        return grown().grown(pixels - 1);
    }
    // Results go into a separate mask; growing in place would let pixels just switched on spread
    // further in the same pass.
    PixelMask result(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    near = contains(x + dx, y + dy);
                }
            }
            if (near) {
                result.set(x, y);
            }
        }
    }
    return result;
}

PixelMask PixelMask::rim(int pixels) const {
    if (pixels > 1) {
        // Peels off one outline and takes the rim of what remains. For a full 5x5 square rim(2) is
        // 16 pixels plus the 8 around the inner 3x3, leaving only the centre out.
        const PixelMask outer = rim();
        return outer | (*this - outer).rim(pixels - 1);
    }
    PixelMask result(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Pixels beyond the grid read as off, so a shape that reaches the edge of the grid
            // gets a rim there too.
            if (contains(x, y) &&
                (!contains(x - 1, y) || !contains(x + 1, y) || !contains(x, y - 1) || !contains(x, y + 1))) {
                result.set(x, y);
            }
        }
    }
    return result;
}

PixelMask PixelMask::shifted(int dx, int dy) const {
    PixelMask result(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Walks the source pixels and lets set drop those that land outside, so negative
            // offsets need no special handling.
            if (contains(x, y)) {
                result.set(x + dx, y + dy);
            }
        }
    }
    return result;
}

}  // namespace picturegen
