// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The picture beside the how-to-play text: a cartoon of the two spiders on a few board cells.
#pragma once

#include <QImage>

namespace picturegen {

inline constexpr int kInstructionsWidth = 117;
inline constexpr int kInstructionsHeight = 68;

/// An opaque picture of kInstructionsWidth x kInstructionsHeight pixels on a light grey-beige background,
/// drawn at `scale` device pixels to a pixel: every shape is drawn afresh at the finer grid. Precondition: 1
/// <= scale <= 8.
QImage drawInstructions(int scale = 1);

}  // namespace picturegen
