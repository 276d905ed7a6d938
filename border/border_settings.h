// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The five settings of the border control with the values of a new instance, and the keys they are stored
// under.
#pragma once

#include <QString>
#include <QtGlobal>

#include "border/ole_color.h"

namespace border {

/// What a MorphBorder paints with. A default-constructed value holds the settings of a new instance, which
/// are also the defaults of the stored form: a setting equal to its default is not stored.
struct BorderSettings {
    /// Thickness of the frame in pixels of the target; 0 and negative widths paint nothing.
    qint32 borderWidth = 10;
    /// The colour nearest the frame's edges (with middleOut) or its inner edge.
    OleColor color1 = 0;
    /// The colour in the frame's middle (with middleOut) or at its outer edge: 0x00C0C0C0, light grey.
    OleColor color2 = 12632256;
    /// The gradient runs from the middle of the frame outwards.
    bool middleOut = true;
    /// The container's control to frame, found without regard to case; empty: the container itself.
    QString targetControlName;

    bool operator==(const BorderSettings&) const = default;

    /// The keys of the stored form, in the order they are read and written; also the property names.
    static constexpr const char* kBorderWidthKey = "BorderWidth";
    static constexpr const char* kColor1Key = "Color1";
    static constexpr const char* kColor2Key = "Color2";
    static constexpr const char* kMiddleOutKey = "MiddleOut";
    static constexpr const char* kTargetControlNameKey = "TargetControlName";
};

}  // namespace border
