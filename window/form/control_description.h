// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The stored form of one control of a window description: kind, container, geometry, texts and looks.
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace window {

/// The control kinds a window description can hold; the builder makes one kind of widget for each.
enum class ControlKind : std::uint8_t {
    BorderControl,  ///< a MorphBorder painting a gradient frame onto its container or a named sibling
    Frame,          ///< a captioned group box that contains and clips its controls
    Image,          ///< a picture drawn unscaled from the top-left, transparent where there is none
    PushButton,     ///< a button with an access key in its caption
    Label,          ///< static text
    Timer,          ///< a timer; described for completeness, never built
    PictureBox,     ///< a drawing surface showing a picture on its background colour
};

enum class Alignment : std::uint8_t { Left, Center };
enum class BorderStyle : std::uint8_t { None, FixedSingle };
/// A frame's outline: the toolkit's etched line, or one flat line in the caption's colour.
enum class Appearance : std::uint8_t { ThreeD, Flat };

/// A typeface as the description names it; the font choice maps it to an installed family.
struct FontDescription {
    QStringView typeface{};
    double points = 8.25;
    int weight = 400;  ///< 400 normal, 700 bold
};

/// One stored setting of a user control, handed to its ReadProperties: a number or a text.
struct StoredProperty {
    QStringView key{};
    std::variant<qint32, QStringView> value{};
};

/// One control. Positions are twips from the top-left of its container; colours are OLE colours
/// (0x00BBGGRR, or 0x800000nn for system colour nn); an absent colour or font is the toolkit's default.
struct ControlDescription {
    QStringView name{};
    int index = -1;  ///< the index within its control array, or -1 for a control of its own
    ControlKind kind = ControlKind::Label;
    QStringView container{};  ///< the name of a frame, or of the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<int> tabIndex{};
    const char* text = "";  ///< UTF-8, the source text of a translation in the form's textContext
    std::optional<FontDescription> font{};
    std::optional<quint32> foreColor{};
    std::optional<quint32> backColor{};
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    bool transparent = false;  ///< a label without a background of its own
    BorderStyle borderStyle = BorderStyle::None;
    Appearance appearance = Appearance::ThreeD;
    bool visible = true;
    bool customPointer = false;       ///< the mouse cursor over it is its own cursor picture
    QStringView picture{};            ///< a resource path, or empty for none
    const char* accessibleName = "";  ///< as text; empty: the builder derives one from the text
    std::span<const StoredProperty> storedProperties{};
};

}  // namespace window
