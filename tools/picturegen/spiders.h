// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The two spider pictures and the window icon that shows them together, drawn at any size from one design.
#pragma once

#include <QImage>

namespace picturegen {

/// A yellow disc with a spider cut out of it. Precondition for all three: 16 <= size <= 1024; the design is
/// made for 48 pixels and laid onto other sizes as it is, its lines and outlines as wide as a design pixel
/// from twice the design size on (DesignGrid::stroke()).
QImage drawYellowSpider(int size);
/// A red spider with black edges on a transparent background.
QImage drawRedSpider(int size);
/// The yellow disc with its lower-right quarter cut away and the red spider climbing out of the gap.
QImage drawWindowIcon(int size);

}  // namespace picturegen
