// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Conversion between the twips of a window description and Qt's device-independent pixels.
#pragma once

#include "border/twips.h"

namespace window {

// The twips conversion is the border library's, shared with the border control.
using border::kTwipsPerPixel;
using border::twipsToPixels;

/// The pixel size of a font given in points, at the 96 logical dots per inch the twips assume.
constexpr int pointsToPixels(double points) {
    const double pixels = points * 96.0 / 72.0;
    return static_cast<int>(pixels + 0.5);
}

}  // namespace window
