// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Conversion between the twips of a window description and Qt's device-independent pixels.
#pragma once

namespace window {

/// Twips in one device-independent pixel: 1440 twips make an inch of 96 logical dots.
inline constexpr int kTwipsPerPixel = 15;

/// The nearest whole pixel to a length in twips. As 15 is odd there are no ties to break.
constexpr int twipsToPixels(int twips) {
    const int whole = twips / kTwipsPerPixel;
    const int rest = twips % kTwipsPerPixel;
    if (2 * rest > kTwipsPerPixel) {
        return whole + 1;
    }
    if (2 * rest < -kTwipsPerPixel) {
        return whole - 1;
    }
    return whole;
}

/// The pixel size of a font given in points, at the 96 logical dots per inch the twips assume.
constexpr int pointsToPixels(double points) {
    const double pixels = points * 96.0 / 72.0;
    return static_cast<int>(pixels + 0.5);
}

}  // namespace window
