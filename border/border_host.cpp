// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Out-of-line destructors of the host contract, so that its vtables live in one place.
#include "border/border_host.h"

namespace border {

DrawingSurface::~DrawingSurface() = default;
BorderContainer::~BorderContainer() = default;

}  // namespace border
