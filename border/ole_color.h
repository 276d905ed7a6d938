// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// OLE colours: a 32-bit value that holds either red, green and blue (red lowest) or, with the top byte
// 0x80, the index of a system colour.
#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

#include "border/drawing_state.h"

namespace border {

/// The palette's current colour for a system colour (top byte 0x80, index in the low bytes: 5 window,
/// 8 window text, 15 button face, 18 button text and their kin); none for any other value or an index that
/// names no element.
std::optional<QColor> systemColour(OleColor colour, const QPalette& palette);

/// The colour an OLE colour names: an RGB value as it is, a system colour through the palette; none when
/// it cannot be translated.
std::optional<QColor> colorFromOle(OleColor colour, const QPalette& palette);

}  // namespace border
