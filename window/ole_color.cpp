// OLE colours of a window description turned into Qt colours.
#include "window/ole_color.h"

namespace window {
namespace {

// Compared with the whole top byte, not tested as a single bit, so 0x81000005 is no system colour
// and ends up white.
constexpr quint32 kSystemFlag = 0x80000000u;

// Writes `known` on each call, so it must not be null. The role alone cannot tell an unknown
// index, because Window is also the answer for several known ones.
QPalette::ColorRole roleOfSystemColour(quint32 index, bool* known) {
    *known = true;
    switch (index) {
        case 5:  // window background
            return QPalette::Base;
        case 7:  // menu text
        case 8:  // window text
            return QPalette::WindowText;
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:  // button face
            return QPalette::Button;
        case 16:  // button shadow
            return QPalette::Mid;
        case 17:  // grey text
            return QPalette::PlaceholderText;
        case 18:
            return QPalette::ButtonText;
        case 20:  // button highlight
            return QPalette::Light;
        case 21:  // 3-D dark shadow
            return QPalette::Shadow;
        case 22:  // 3-D light
            return QPalette::Midlight;
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        // These share the plain window role but stay known, so they follow the palette instead of
        // turning white.
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
        case 19:
            return QPalette::Window;
        default:
            *known = false;
            return QPalette::Window;
    }
}

}  // namespace

QColor colorFromOle(quint32 ole, const QPalette& palette) {
    if ((ole & 0xFF000000u) == kSystemFlag) {
        bool known = false;
        // All 24 low bits form the index: 0x8000000F gives 15, the Button role, while 0x80000105
        // gives 261, which is unknown and so white.
        const QPalette::ColorRole role = roleOfSystemColour(ole & 0x00FFFFFFu, &known);
        return known ? palette.color(role) : QColor(Qt::white);
    }
    if ((ole & 0xFF000000u) != 0) {
        return QColor(Qt::white);
    }
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(ole & 0xFFu), static_cast<int>((ole >> 8) & 0xFFu),
                  static_cast<int>((ole >> 16) & 0xFFu));
}

}  // namespace window
