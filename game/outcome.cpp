// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The texts of the result box.
#include "game/outcome.h"

namespace game {

std::string_view outcomePrompt(Outcome outcome) noexcept {
    switch (outcome) {
        case Outcome::RedWins:
            return "WINNER:  The Red Spider !!!";
        case Outcome::YellowWins:
            return "WINNER:  The Yellow Spider !!!";
        // A draw leaves the switch for the return below it, so a value outside the three
        // enumerators also gets this text.
        case Outcome::Draw:
            break;
    }
    return "The Match is A DRAW !!!";
}

std::string_view outcomeTitle(Outcome outcome) noexcept {
    switch (outcome) {
        // Both wins share one title because it names no colour; the winner's side appears only in
        // outcomePrompt().
        case Outcome::RedWins:
        case Outcome::YellowWins:
            return " and the victorious winner is ... ";
        case Outcome::Draw:
            break;
    }
    return " What an INCREDIBLE MATCH !!!";
}

}  // namespace game
