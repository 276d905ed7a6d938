// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The search budgets and the patience of the tests that play against the computer.
#pragma once

#include <cstdint>

#include "engine/budget.h"

namespace search_budgets {

/// A search this small is quick in every build, and a node budget gives the same move on every machine.
inline engine::Budget small() {
    engine::Budget budget;
    budget.nodes = 3000;
    return budget;
}

/// A search of this budget runs for hours unless it is stopped.
inline engine::Budget endless() {
    engine::Budget budget;
    budget.nodes = std::uint64_t(1) << 50;
    return budget;
}

/// The longest a test waits for the computer: far beyond what a small search takes under a sanitizer.
inline constexpr int kPatience = 30000;

}  // namespace search_budgets
