// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The comparison of the rules with the plain-array model.
#include "rules_comparison.h"

#include <sstream>
#include <string>

namespace {

// Turns the state of two implementations of one game into the same letters and stops at the first
// mismatch, which comes back as text. An event goes through clickBoth or moveOverBoth, which apply
// it to both sides and then have rulesDifference walk the whole state. Both sides must have had
// the same events before, since a difference left from an earlier event is reported as well.
char letterOf(game::CellContent content) {
    switch (content) {
        case game::CellContent::Yellow:
            return 'Y';
        case game::CellContent::Red:
            return 'R';
        case game::CellContent::Empty:
            break;
    }
    return '.';
}

char letterOf(std::optional<game::Side> side) {
    if (!side) {
        return '-';
    }
    return *side == game::Side::Yellow ? 'Y' : 'R';
}

// Guards the split into i / 12 and i % 12: cell 143 gives row 11, column 11, while 144 would give
// row 12, past the last row.
bool inGrid(game::CellIndex i) {
    return i >= 0 && i < 144;
}

}  // namespace

char winnerLetter(const std::optional<game::Outcome>& outcome) {
    if (!outcome) {
        return '-';
    }
    switch (*outcome) {
        case game::Outcome::RedWins:
            return 'R';
        case game::Outcome::YellowWins:
            return 'Y';
        case game::Outcome::Draw:
            break;
    }
    return 'D';
}

std::string rulesDifference(const game::Game& rules, const ReferenceModel& model) {
    // The stream is built only for a difference: the happy path runs millions of times in the long play.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            // The grid is numbered row by row with the ring counted in, so row 3, column 4 is cell
            // 40.
            const auto i = static_cast<game::CellIndex>(row * 12 + column);
            if (letterOf(rules.content(i)) != model.cell(row, column)) {
                std::ostringstream text;
                text << "cell " << i << " is " << letterOf(rules.content(i)) << ", the model has\n"
                     << model.picture();
                return text.str();
            }
            if (letterOf(rules.cursorSide(i)) != model.cursor(row, column)) {
                std::ostringstream text;
                text << "cursor of cell " << i << " is " << letterOf(rules.cursorSide(i))
                     << ", the model has " << model.cursor(row, column);
                return text.str();
            }
        }
    }
    if (rules.moveCounter() != model.moves() || rules.turnFlag() != model.yellowToMove() ||
        letterOf(rules.indicator()) != model.indicator()) {
        std::ostringstream text;
        text << "moves " << rules.moveCounter() << ", turn " << rules.turnFlag() << ", indicator "
             << letterOf(rules.indicator()) << "; the model has " << model.moves() << ", "
             << model.yellowToMove() << ", " << model.indicator();
        return text.str();
    }
    // The model keeps the scores as the window shows them, in decimal.
    if (std::to_string(rules.yellowScore()) != model.yellowCaption() ||
        std::to_string(rules.redScore()) != model.redCaption()) {
        std::ostringstream text;
        text << "scores " << rules.yellowScore() << "/" << rules.redScore() << "; the model has "
             << model.yellowCaption() << "/" << model.redCaption();
        return text.str();
    }
    return {};
}

std::string clickBoth(game::Game& rules, ReferenceModel& model, game::CellIndex i) {
    const game::Changes changes = rules.clickCell(i);
    // An index outside the grid goes to the rules alone, and they must then announce what a
    // default Result holds. The untouched model still serves below to show that the rules changed
    // nothing.
    const ReferenceModel::Result expected =
        inGrid(i) ? model.click(i / 12, i % 12) : ReferenceModel::Result{};
    // The announced result is compared here because rulesDifference looks only at the state that
    // remains, not at what a click returned.
    if (winnerLetter(changes.outcome) != expected.winner) {
        std::ostringstream text;
        text << "click on " << i << " announced " << winnerLetter(changes.outcome) << ", the model "
             << expected.winner;
        return text.str();
    }
    return rulesDifference(rules, model);
}

// A pointer move has no announced result to compare, so the state afterwards decides alone.
// Outside the grid the model stands still, and the rules must do the same.
std::string moveOverBoth(game::Game& rules, ReferenceModel& model, game::CellIndex i) {
    rules.moveOverCell(i);
    if (inGrid(i)) {
        model.moveOver(i / 12, i % 12);
    }
    return rulesDifference(rules, model);
}
