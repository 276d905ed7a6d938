// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The one place where the typefaces a window description names become installed font families.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include "window/form/control_description.h"

namespace window {

/// Maps "Tahoma", "Arial Narrow", "Times New Roman" and "Comic Sans MS" to themselves where installed,
/// otherwise to the closest installed look-alike (Liberation Sans Narrow, Liberation Serif, Comic Neue,
/// and the Tahoma file that Debian's fonts-wine ships without indexing it for fontconfig).
namespace fonts {

/// The family that shows a typeface; any other name is returned unchanged for Qt to match.
QString family(QStringView typeface);

/// The font for a description: its family, its weight, and its size in whole pixels at 96 logical
/// dots per inch, so that text keeps its size relative to the layout, which is in twips.
QFont font(const FontDescription& description);

/// The distance from one line to the next that the description's typeface itself gives at its size (its
/// ascent, descent and line gap as its own metrics lay them out), in logical pixels, so that wrapped text
/// keeps its line spacing whichever font stands in; for a typeface not in the table, the installed font's
/// line spacing.
qreal lineSpacing(const FontDescription& description);
}  // namespace fonts
}  // namespace window
