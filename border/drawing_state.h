// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Everything the border control keeps between paints: strips, regions, band surfaces, settings and target.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

#include "border/gradient_strip.h"

namespace border {

/// The four sides of the frame, the index of the side regions.
enum class BorderSide : qint16 { Top = 0, Right = 1, Bottom = 2, Left = 3 };

/// A 32-bit OLE colour: top byte 0x80 names a system colour, otherwise red, green, blue from the lowest byte.
using OleColor = quint32;

/// A handle of the drawing layer (border::gdi); 0 is none.
using DrawingHandle = quint32;

/// The control's fields in their fixed order. A band surface (context, bitmap, previous bitmap) exists
/// exactly when its context is non-zero.
struct DrawingState {
    GradientStrip LeftStrip;    ///< vertical, Color1 first; Left side, and Right with MiddleOut
    GradientStrip RightStrip;   ///< vertical, colours reversed; only without MiddleOut
    GradientStrip TopStrip;     ///< horizontal, Color1 first; Top side, and Bottom with MiddleOut
    GradientStrip BottomStrip;  ///< horizontal, colours reversed; only without MiddleOut
    std::array<DrawingHandle, 4> SideRegions{};  ///< by BorderSide, each resting with its box at (0, 0)
    DrawingHandle HorizontalDC = 0;
    DrawingHandle HorizontalBitmap = 0;  ///< TargetWidth + 1 wide, BorderWidth high
    DrawingHandle HorizontalOldBitmap = 0;
    DrawingHandle VerticalDC = 0;
    DrawingHandle VerticalBitmap = 0;  ///< BorderWidth wide, TargetHeight high
    DrawingHandle VerticalOldBitmap = 0;
    qint32 BorderWidth = 0;
    OleColor Color1 = 0;
    OleColor Color2 = 0;
    qint16 MiddleOut = 0;  ///< 16-bit boolean: true is -1
    QString TargetControlName;
    DrawingHandle TargetDC = 0;  ///< belongs to the target, never released here
    qint32 TargetWidth = 0;      ///< the target's ScaleWidth + 1
    qint32 TargetHeight = 0;     ///< the target's ScaleHeight
};

}  // namespace border
