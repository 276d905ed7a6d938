// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The result of a finished game and the texts of the box that announces it.
#pragma once

#include <string_view>

namespace game {

/// How a game ended, decided by the two scores.
enum class Outcome { RedWins, YellowWins, Draw };

/// The prompt of the result box, e.g. "WINNER:  The Red Spider !!!".
std::string_view outcomePrompt(Outcome outcome) noexcept;

/// The title of the result box, e.g. " and the victorious winner is ... ".
std::string_view outcomeTitle(Outcome outcome) noexcept;

}  // namespace game
