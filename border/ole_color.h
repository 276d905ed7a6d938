// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// OLE colours: a 32-bit value that holds either red, green and blue (red lowest) or, with the top byte
// 0x80, the index of a system colour.
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>
#include <optional>

namespace border {

/// A 32-bit OLE colour: top byte 0x80 names a system colour, otherwise red, green, blue from the lowest byte.
using OleColor = quint32;

/// The RGB value an OLE colour names (red in bits 0-7, green 8-15, blue 16-23): an RGB value (top byte 0) as
/// it is, a system colour (top byte 0x80, index in the low bytes: 5 window, 8 window text, 15 button face,
/// 18 button text and their kin) the palette's current colour of that element; none for any other value or
/// an index that names no element. The one translation of OLE colours: everything else goes through it.
std::optional<quint32> translateOleColor(OleColor colour, const QPalette& palette);

/// The colour an OLE colour names, as translateOleColor gives it; none when it cannot be translated.
std::optional<QColor> colorFromOle(OleColor colour, const QPalette& palette);

}  // namespace border
