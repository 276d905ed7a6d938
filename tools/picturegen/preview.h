// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Enlarged and real-size views of a picture, for whoever redraws the pictures to look at.
#pragma once

#include <QImage>

namespace picturegen {

/// The picture enlarged `factor` times, each pixel a square, on a grey-and-white chequer that shows where it
/// is transparent.
QImage enlarged(const QImage& picture, int factor);
/// The picture at its real size and smoothly scaled to 32 and 16 pixels (as a title bar or task bar shows
/// it), drawn over the board's cell grey and over the window's light blue; the whole sheet enlarged `factor`
/// times.
QImage onBackgrounds(const QImage& picture, int factor);

}  // namespace picturegen
