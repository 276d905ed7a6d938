// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The window icon redrawn by hand for the desktop's smallest sizes.
#pragma once

#include <QImage>

namespace picturegen {

/// The window icon at 16 or 32 pixels, drawn pixel by pixel after the 48-pixel design. Throws
/// std::invalid_argument for another size.
QImage drawSmallWindowIcon(int size);

}  // namespace picturegen
