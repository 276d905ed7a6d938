// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window's description: Form1 with its controls in stored order, positions in twips.
#pragma once

#include <QStringView>

#include "window/form/form_description.h"

namespace window {

/// The typeface of the frames' captions, 8.25 points Tahoma; the menu bar above the form shares it.
inline constexpr FontDescription kCaptionFont{u"Tahoma", 8.25, 400};

/// The window itself.
inline constexpr QStringView kWindowName = u"Form1";
/// The frame that holds the board, and the control array of its 144 cells (the 100 playable ones inside a
/// ring of hidden ones).
inline constexpr QStringView kBoardFrameName = u"Frame1";
inline constexpr QStringView kBoardCellsName = u"Image2";

/// Form1 as stored: every control with its container, geometry, tab index, texts, fonts and colours,
/// the 144 board cells of Image2 and the stored settings of MorphBorder1.
const FormDescription& gameWindowDescription();

}  // namespace window
