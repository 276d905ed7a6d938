// OLE colours of a window description turned into Qt colours, system colours through the palette.
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace window {

/// 0x00BBGGRR gives that colour; 0x800000nn gives the palette's colour for system colour nn
/// (5 window, 8 window text, 15 button face, 18 button text and their kin). Anything else is white,
/// as a colour that cannot be translated is.
QColor colorFromOle(quint32 ole, const QPalette& palette);

}  // namespace window
