// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// libFuzzer target: FillGradient with any sizes, colours, angle and middle-out flag. It must return a whole
// strip whose pixels all lie between the two colours, or raise OverflowError and leave the strip as it was,
// and never touch memory outside its buffers.
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "border/border_error.h"
#include "border/gradient_strip.h"

namespace {

[[noreturn]] void fault(const char* what, qint32 w, qint32 h, float angle) {
    std::fprintf(stderr, "FillGradient(%d, %d, angle %g): %s\n", w, h, double(angle), what);
    std::abort();
}

template <typename T>
T take(const std::uint8_t*& data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    return value;
}

// Sizes from raw 32-bit values, most of them folded into a range a strip of the screen can have.
qint32 size(qint32 raw, std::uint8_t mode) {
    switch (mode % 4) {
        case 0:
            return raw;  // anything: negative, zero, the 32-bit extremes
        case 1:
            return qint32(std::uint32_t(raw) % 4200u) - 100;
        case 2:
            return qint32(std::uint32_t(raw) % 64u);
        default:
            return qint32(std::uint32_t(raw) % 50000u);
    }
}

// Every ramp entry lies between the two colours per channel, except that the one entry of a one-entry ramp
// is the sum of the truncated halves, which can fall one below both (1 / 2 + 1 / 2 is 0).
bool between(int v, int a, int b) {
    return v >= std::min(a, b) - 1 && v <= std::max(a, b);
}

// The channels of an RGB colour (red lowest) and of a strip pixel (blue lowest), red first.
void rgbChannels(quint32 c, int out[3]) {
    out[0] = int(c & 0xFF);
    out[1] = int((c >> 8) & 0xFF);
    out[2] = int((c >> 16) & 0xFF);
}
void pixelChannels(quint32 p, int out[3]) {
    out[0] = int((p >> 16) & 0xFF);
    out[1] = int((p >> 8) & 0xFF);
    out[2] = int(p & 0xFF);
}

// Entry i of the straight ramp from a to b with L entries, per channel, division truncating toward zero.
quint32 rampEntry(quint32 a, quint32 b, qint32 length, qint32 i) {
    int ca[3];
    int cb[3];
    rgbChannels(a, ca);
    rgbChannels(b, cb);
    int c[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = length == 1 ? cb[k] / 2 + ca[k] / 2 : ca[k] + (cb[k] - ca[k]) * i / (length - 1);
    }
    return quint32(c[0]) << 16 | quint32(c[1]) << 8 | quint32(c[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    if (length < 22) {
        return 0;
    }
    const std::uint8_t* at = data;
    const std::uint8_t modes = take<std::uint8_t>(at);
    const qint32 w = size(take<qint32>(at), modes);
    const qint32 h = size(take<qint32>(at), std::uint8_t(modes >> 2));
    const quint32 a = take<quint32>(at) & (modes & 0x10 ? 0xFFFFFFFFu : 0x00FFFFFFu);
    const quint32 b = take<quint32>(at) & (modes & 0x20 ? 0xFFFFFFFFu : 0x00FFFFFFu);
    float angle = take<float>(at);
    const std::uint8_t flags = take<std::uint8_t>(at);
    if (flags & 1) {
        // Whole degrees 0..359.
        angle = std::isfinite(angle) ? float(std::floor(std::fmod(std::fabs(double(angle)), 360.0))) : 0.0f;
    }
    const bool middleOut = (flags & 2) != 0;

    const std::int64_t diagonal = std::int64_t(w) * w + std::int64_t(h) * h;
    const float d = 90.0f - angle;
    const bool angleOverflows = !std::isfinite(d) || std::nearbyint(double(d)) < -2147483648.0 ||
                                std::nearbyint(double(d)) > 2147483647.0;
    const bool sizeOverflows = diagonal > INT_MAX;
    // Strips beyond a quarter of a million pixels are valid but only slow the search down.
    if (w >= 1 && h >= 1 && !sizeOverflows && !angleOverflows && std::int64_t(w) * h > (1 << 18)) {
        return 0;
    }

    border::GradientStrip strip;
    strip.Header.width = 777;
    strip.Pixels = {1, 2, 3};
    bool overflow = false;
    try {
        border::FillGradient(w, h, a, b, angle, middleOut, strip);
    } catch (const border::OverflowError&) {
        overflow = true;
    } catch (...) {
        fault("raised something other than OverflowError", w, h, angle);
    }

    const bool unchanged = strip.Header.width == 777 && strip.Pixels.size() == 3 && strip.Pixels[0] == 1u &&
                           strip.Pixels[1] == 2u && strip.Pixels[2] == 3u;
    if (w < 1 || h < 1) {
        if (overflow || !unchanged) {
            fault("an empty size changed the strip or raised an error", w, h, angle);
        }
        return 0;
    }
    if (sizeOverflows || angleOverflows) {
        if (!overflow || !unchanged) {
            fault("an overflowing size or angle did not raise OverflowError with the strip unchanged", w, h,
                  angle);
        }
        return 0;
    }
    if (overflow) {
        fault("raised OverflowError for sizes that fit", w, h, angle);
    }
    const border::BitmapInfoHeader& header = strip.Header;
    if (header.size != 40 || header.width != w || header.height != h || header.planes != 1 ||
        header.bitCount != 32 || header.compression != 0 ||
        std::size_t(strip.Pixels.size()) != std::size_t(w) * std::size_t(h)) {
        fault("the header or the pixel count is wrong", w, h, angle);
    }
    int ca[3];
    int cb[3];
    rgbChannels(a, ca);
    rgbChannels(b, cb);
    for (quint32 pixel : strip.Pixels) {
        int c[3];
        pixelChannels(pixel, c);
        // A middle-out ramp of an odd entry count ends in one black entry.
        const bool mirroredBlack = middleOut && pixel == 0;
        if ((pixel >> 24) != 0 ||
            (!mirroredBlack &&
             !(between(c[0], ca[0], cb[0]) && between(c[1], ca[1], cb[1]) && between(c[2], ca[2], cb[2])))) {
            fault("a pixel lies outside the two colours", w, h, angle);
        }
    }
    // The two angles the control uses give exact strips: at 90 storage row y is ramp entry y from a to b, at
    // 180 column x is entry x from b to a.
    if (!middleOut && (angle == 90.0f || angle == 180.0f)) {
        const bool rows = angle == 90.0f;
        for (qint32 y = 0; y < h; ++y) {
            for (qint32 x = 0; x < w; ++x) {
                const quint32 expected = rows ? rampEntry(a, b, h, y) : rampEntry(b, a, w, x);
                if (strip.Pixels[qsizetype(y) * w + x] != expected) {
                    fault("a pixel of a 90 or 180 degree strip is not its ramp entry", w, h, angle);
                }
            }
        }
    }
    return 0;
}
