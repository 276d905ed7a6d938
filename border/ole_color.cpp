// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// OLE colours: RGB values and system colours, resolved through a palette.
#include "border/ole_color.h"

namespace border {
namespace {

// The palette entry that stands for each system colour; NColorRoles where there is none.
QPalette::ColorRole roleOfSystemColour(quint32 index, QPalette::ColorGroup* group) {
    *group = QPalette::Active;
    switch (index) {
        case 0:  // scroll bar
            return QPalette::Button;
        case 1:  // desktop
            return QPalette::Dark;
        case 2:   // active title bar
        case 13:  // selection
        case 27:
        case 29:
            return QPalette::Highlight;
        case 3:  // inactive title bar
        case 28:
            *group = QPalette::Inactive;
            return QPalette::Highlight;
        case 4:  // menu
        case 30:
            return QPalette::Window;
        case 5:  // window background
            return QPalette::Base;
        case 6:  // window frame
            return QPalette::Shadow;
        case 7:  // menu text
            return QPalette::WindowText;
        case 8:  // window text
            return QPalette::Text;
        case 9:   // active title text
        case 14:  // selected text
            return QPalette::HighlightedText;
        case 10:  // active border
        case 11:  // inactive border
        case 15:  // button face
            return QPalette::Button;
        case 12:  // application workspace
            return QPalette::Mid;
        case 16:  // button shadow
            return QPalette::Dark;
        case 17:  // disabled text
            *group = QPalette::Disabled;
            return QPalette::Text;
        case 18:  // button text
            return QPalette::ButtonText;
        case 19:  // inactive title text
            *group = QPalette::Inactive;
            return QPalette::HighlightedText;
        case 20:  // button highlight
            return QPalette::Light;
        case 21:  // dark 3-D shadow
            return QPalette::Shadow;
        case 22:  // 3-D light
            return QPalette::Midlight;
        case 23:  // tool tip text
            return QPalette::ToolTipText;
        case 24:  // tool tip background
            return QPalette::ToolTipBase;
        case 26:  // hot-tracked item
            return QPalette::Link;
        default:
            return QPalette::NColorRoles;
    }
}

}  // namespace

std::optional<quint32> translateOleColor(OleColor colour, const QPalette& palette) {
    switch (colour >> 24) {
        case 0x00:
            return colour;
        case 0x80: {
            QPalette::ColorGroup group = QPalette::Active;
            const QPalette::ColorRole role = roleOfSystemColour(colour & 0x00FFFFFFu, &group);
            if (role == QPalette::NColorRoles) {
                return std::nullopt;
            }
            const QColor c = palette.color(group, role);
            return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
        }
        default:
            return std::nullopt;
    }
}

std::optional<QColor> colorFromOle(OleColor colour, const QPalette& palette) {
    const std::optional<quint32> rgb = translateOleColor(colour, palette);
    if (!rgb) {
        return std::nullopt;
    }
    return QColor(int(*rgb & 0xFFu), int((*rgb >> 8) & 0xFFu), int((*rgb >> 16) & 0xFFu));
}

}  // namespace border
