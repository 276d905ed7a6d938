// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A gradient strip (header and bottom-up 32-bit pixels) and FillGradient, the arithmetic that fills one.
#pragma once

#include <QList>
#include <QtGlobal>
#include <vector>

#include "border/bitmap_info_header.h"

namespace border {

/// Pixels[y * width + x] is column x of storage row y; storage row 0 is the bottom row. A pixel holds red in
/// bits 16-23, green 8-15, blue 0-7 and 0 in 24-31. Pixels is empty until the strip is first filled.
struct GradientStrip {
    /// What a strip was filled from; a fill with the same inputs leaves the pixels as they are.
    struct Inputs {
        qint32 width = 0;
        qint32 height = 0;
        quint32 first = 0;
        quint32 second = 0;
        float angle = 0;
        bool middleOut = false;
        bool operator==(const Inputs&) const = default;
    };

    BitmapInfoHeader Header;
    QList<quint32> Pixels;
    Inputs FilledFrom;

    bool isFilled() const { return !Pixels.isEmpty(); }
};

/// Red, green, blue of an RGB colour value (red in bits 0-7, green 8-15, blue 16-23).
constexpr int rgbRed(quint32 rgb) {
    return int(rgb & 0xFFu);
}
constexpr int rgbGreen(quint32 rgb) {
    return int((rgb >> 8) & 0xFFu);
}
constexpr int rgbBlue(quint32 rgb) {
    return int((rgb >> 16) & 0xFFu);
}
/// The same three channels in the order of a strip pixel.
constexpr quint32 stripPixel(int red, int green, int blue) {
    return quint32(red) * 65536u + quint32(green) * 256u + quint32(blue);
}

/// What FillGradient works out before it writes pixels; exposed so that the arithmetic can be checked.
struct GradientPlan {
    qint32 quadrant = 0;        ///< 0..3
    float angleInQuadrant = 0;  ///< degrees, 0..89
    qint32 rampLength = 0;      ///< L, entries of the colour ramp (at least 1)
    qint32 stepX = 0;           ///< sx, the column step scaled by 1000
    qint32 stepY = 0;           ///< sy, the row step scaled by 1000
    quint32 first = 0;          ///< colour at ramp entry 0 after the exchanges (RGB)
    quint32 second = 0;         ///< colour at ramp entry L - 1 (RGB)
};

/// The direction, ramp length and steps for a strip of width x height at angle degrees (counter-clockwise
/// from the image's x axis; the colour runs from first to second in that direction), middle-out or not.
/// Single-precision steps, conversions to integers to nearest with ties to even. Throws OverflowError when
/// width * width + height * height or the angle's conversion does not fit 32 bits. Precondition: width >= 1,
/// height >= 1.
GradientPlan PlanGradient(qint32 width, qint32 height, quint32 first, quint32 second, float angle,
                          bool middleOut);

/// The colour ramp of L = rampLength entries from first to second (RGB in, strip pixels out): entry i holds
/// first + (second - first) * i / (L - 1) per channel, truncating toward zero; one entry holds the midpoint.
std::vector<quint32> ColourRamp(qint32 rampLength, quint32 first, quint32 second);

/// The ramp folded for a middle-out gradient: even entries going up, then odd ... entries coming down from
/// entry L - 2; with an even L the last entry stays 0.
std::vector<quint32> MirrorRamp(const std::vector<quint32>& ramp);

/// Fills strip with a two-colour linear gradient of width x height pixels. Does nothing when width < 1 or
/// height < 1. Every pixel index is kept within the ramp, whatever the angle. Throws OverflowError when
/// width * width + height * height or width * height does not fit 32 bits; the strip is then unchanged.
void FillGradient(qint32 width, qint32 height, quint32 first, quint32 second, float angle, bool middleOut,
                  GradientStrip& strip);

}  // namespace border
