// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Twips (1/1440 inch) and the other units of a surface's ScaleMode, against device-independent pixels.
#pragma once

namespace border {

/// Twips in one device-independent pixel: 1440 twips make an inch of 96 logical dots.
inline constexpr int kTwipsPerPixel = 15;

/// ScaleMode 3: coordinates in pixels.
inline constexpr int kScaleModePixels = 3;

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

/// Twips in one unit of a ScaleMode: 1 twips, 2 points, 3 pixels, 4 characters (120 twips across, 240
/// down), 5 inches, 6 millimetres, 7 centimetres; any other mode counts in twips.
constexpr double twipsPerScaleUnit(int scaleMode, bool horizontal) {
    switch (scaleMode) {
        case 2:
            return 20.0;
        case kScaleModePixels:
            return kTwipsPerPixel;
        case 4:
            return horizontal ? 120.0 : 240.0;
        case 5:
            return 1440.0;
        case 6:
            return 1440.0 / 25.4;
        case 7:
            return 1440.0 / 2.54;
        default:
            return 1.0;
    }
}

/// A length of pixels in the units of scaleMode.
constexpr double pixelsInScaleUnits(int pixels, int scaleMode, bool horizontal) {
    return pixels * double(kTwipsPerPixel) / twipsPerScaleUnit(scaleMode, horizontal);
}

}  // namespace border
