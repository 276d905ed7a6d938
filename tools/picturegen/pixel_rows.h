// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Pictures typed in as rows of characters, one character a pixel.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

namespace picturegen {

/// The picture that the rows spell, top row first: '.' transparent, 'K' black, 'W' white, 'Y' yellow,
/// 'O' olive, 'R' red. Throws std::invalid_argument for rows of unequal length, no rows, or another
/// character.
QImage fromPixelRows(const std::vector<std::string_view>& rows);

}  // namespace picturegen
