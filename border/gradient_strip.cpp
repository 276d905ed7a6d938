// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// FillGradient and its arithmetic: the direction, the ramp length, the colour ramp and the pixel indices.
#include "border/gradient_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "border/checked_math.h"

namespace border {

// Reduces the angle to a quadrant plus 0 to 89 degrees, so the steps stay non-negative; the
// quadrant's remaining effect is which colour comes first and, in FillGradient, which row the walk
// starts from.
GradientPlan PlanGradient(qint32 width, qint32 height, quint32 first, quint32 second, float angle,
                          bool middleOut) {
    GradientPlan plan;
    quint32 a = first;
    quint32 b = second;
    // From 91 to 270 degrees the quadrant below comes out as 2 or 3, whose exchange undoes this
    // one. A middle-out strip thus keeps first at its edges and second in the middle.
    if (middleOut && angle >= 91.0f && angle <= 270.0f) {
        std::swap(a, b);
    }

    const float d = 90.0f - angle;
    qint32 r = checked::roundToInt32(d, "the gradient angle");
    r %= 360;
    // The remainder keeps the sign of r: angle 180 gives -90, which becomes 270 and so quadrant 3.
    if (r < 0) {
        r += 360;
    }
    plan.quadrant = r / 90;
    const float e = float(r % 90);
    plan.angleInQuadrant = e;

    // The angle within an even quadrant is measured from the vertical, in an odd one from the
    // horizontal; delta is the diagonal's angle from that same axis.
    const double ratio =
        plan.quadrant % 2 == 0 ? double(width) / double(height) : double(height) / double(width);
    const float delta = float(std::atan(ratio) * 57.2957763671875);
    // The sine of theta equals the cosine of e - delta, so the ramp length is the diagonal
    // projected onto the gradient direction. A 4 x 3 strip at angle 0 has diagonal 5 and cosine
    // 0.8, giving 4 entries, one per column.
    const float theta = float(double(90.0f - std::fabs(e - delta)) * 0.01745329238474369);
    const float eRadians = e * 0.017453292f;
    const qint32 s =
        checked::add(checked::mul(width, width, "the strip's diagonal"),
                     checked::mul(height, height, "the strip's diagonal"), "the strip's diagonal");
    // At least one entry: a ramp needs one, whatever the rounding at steep angles gives.
    plan.rampLength =
        std::max(1, checked::roundToInt32(std::sqrt(double(s)) * std::sin(double(theta)), "the ramp length"));

    // Quadrants 2 and 3 run opposite to 0 and 1. Exchanging the colours reverses them without
    // negative steps.
    if (plan.quadrant > 1) {
        std::swap(a, b);
    }
    plan.first = a;
    plan.second = b;

    if (plan.quadrant % 2 == 0) {
        plan.stepX = checked::roundToInt32(std::sin(double(eRadians)) * 1000.0, "the column step");
        plan.stepY = checked::roundToInt32(std::cos(double(eRadians)) * 1000.0, "the row step");
    } else {
        // The axes trade roles here: 30 degrees into an odd quadrant gives steps 866 and 500,
        // against 500 and 866 in an even one.
        const float complement = 1.5707964f - eRadians;
        plan.stepX = checked::roundToInt32(std::sin(double(complement)) * 1000.0, "the column step");
        plan.stepY = checked::roundToInt32(std::cos(double(complement)) * 1000.0, "the row step");
    }
    return plan;
}

std::vector<quint32> ColourRamp(qint32 rampLength, quint32 first, quint32 second) {
    std::vector<quint32> ramp(size_t(std::max(rampLength, 0)), 0u);
    if (ramp.empty()) {
        return ramp;
    }
    const qint32 n = rampLength - 1;
    const int aRed = rgbRed(first);
    const int aGreen = rgbGreen(first);
    const int aBlue = rgbBlue(first);
    const int bRed = rgbRed(second);
    const int bGreen = rgbGreen(second);
    const int bBlue = rgbBlue(second);
    // A single entry would make the division below divide by zero. Each half truncates separately,
    // so 255 and 255 give 254.
    if (n == 0) {
        ramp[0] = stripPixel(bRed / 2 + aRed / 2, bGreen / 2 + aGreen / 2, bBlue / 2 + aBlue / 2);
        return ramp;
    }
    // A channel difference is at most 255 and i at most n, so the products stay far inside 64 bits.
    const qint64 dRed = bRed - aRed;
    const qint64 dGreen = bGreen - aGreen;
    const qint64 dBlue = bBlue - aBlue;
    for (qint32 i = 0; i <= n; ++i) {
        // Multiplying before dividing makes the last entry exactly second. Five entries from 0 to
        // 255 give 0, 63, 127, 191, 255.
        ramp[size_t(i)] =
            stripPixel(aRed + int(dRed * i / n), aGreen + int(dGreen * i / n), aBlue + int(dBlue * i / n));
    }
    return ramp;
}

std::vector<quint32> MirrorRamp(const std::vector<quint32>& ramp) {
    std::vector<quint32> out(ramp.size(), 0u);
    // Signed, so that an empty ramp gives -1 and neither loop runs.
    const qsizetype n = qsizetype(ramp.size()) - 1;
    size_t k = 0;
    for (qsizetype i = 0; i <= n; i += 2) {
        out[k++] = ramp[size_t(i)];
    }
    // Five entries come out in the order 0, 2, 4, 3, 1.
    for (qsizetype i = n - 1; i >= 1; i -= 2) {
        out[k++] = ramp[size_t(i)];
    }
    return out;
}

void FillGradient(qint32 width, qint32 height, quint32 first, quint32 second, float angle, bool middleOut,
                  GradientStrip& strip) {
    if (width < 1 || height < 1) {
        return;
    }
    const GradientStrip::Inputs inputs{width, height, first, second, angle, middleOut};
    if (strip.isFilled() && strip.FilledFrom == inputs) {
        return;
    }
    // The plan and the checked pixel count come before the strip's buffer is moved out, so an
    // overflow thrown here leaves the strip intact.
    const GradientPlan plan = PlanGradient(width, height, first, second, angle, middleOut);
    const qint32 count = checked::mul(width, height, "the strip's pixel count");
    const std::vector<quint32> ramp = ColourRamp(plan.rampLength, plan.first, plan.second);
    const std::vector<quint32> out = middleOut ? MirrorRamp(ramp) : ramp;
    const qint64 last = qint64(out.size()) - 1;
    // Sums are in thousandths of an entry: 2232 selects entry 2. Rounded steps can add up past the
    // ramp's end, hence the clamp.
    auto entry = [&](qint64 sum) { return out[size_t(std::clamp<qint64>(sum / 1000, 0, last))]; };

    // The strip's own buffer is reused when it has the size already: every entry is overwritten below. One
    // still shared (the drawing layer may keep a copy) is left to its other owner rather than copied.
    QList<quint32> pixels = std::move(strip.Pixels);
    if (!pixels.isDetached()) {
        pixels = QList<quint32>();
    }
    pixels.resize(count);
    const qint64 sx = plan.stepX;
    const qint64 sy = plan.stepY;
    // Odd quadrants run downwards from the top row, which is stored last; even ones run upwards
    // from storage row 0.
    const bool fromTop = plan.quadrant % 2 == 1;
    qint64 rowSum = 0;
    for (qint32 y = 0; y < height; ++y, rowSum += sy) {
        const qint32 storageRow = fromTop ? height - 1 - y : y;
        quint32* row = pixels.data() + qint64(storageRow) * width;
        if (sx == 0) {
            std::fill(row, row + width, entry(rowSum));
        } else if (sy == 0 && y > 0) {
            // Every row equals the first one computed.
            const qint32 firstRow = fromTop ? height - 1 : 0;
            std::copy_n(pixels.data() + qint64(firstRow) * width, width, row);
        } else {
            qint64 sum = rowSum;
            for (qint32 x = 0; x < width; ++x, sum += sx) {
                row[x] = entry(sum);
            }
        }
    }

    strip.Pixels = std::move(pixels);
    // Recorded only once the pixels are complete, since the early return above relies on it.
    strip.FilledFrom = inputs;
    strip.Header = BitmapInfoHeader{};
    strip.Header.size = 40;
    strip.Header.width = width;
    // A positive height marks the rows as bottom-up, matching the storage order used above.
    strip.Header.height = height;
    strip.Header.planes = 1;
    strip.Header.bitCount = 32;
}

}  // namespace border
