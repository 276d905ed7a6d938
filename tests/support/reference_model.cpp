// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The plain-array account of the rules that the tests check the game against.
#include "reference_model.h"

// The grid includes the ring around the board, which stays '.' for good. The indicator remains '-'
// until startUp or newGame sets it.
ReferenceModel::ReferenceModel() {
    for (auto& row : grid_) {
        row.fill('.');
    }
    for (auto& row : cursors_) {
        row.fill('-');
    }
}

// Unlike newGame this leaves the score captions as they are; neither of them touches the cursors.
void ReferenceModel::startUp() {
    yellowToMove_ = true;
    for (auto& row : grid_) {
        row.fill('.');
    }
    indicator_ = 'Y';
    moves_ = 0;
}

void ReferenceModel::newGame() {
    for (auto& row : grid_) {
        row.fill('.');
    }
    yellowCaption_.assign(1, '0');
    redCaption_.assign(1, '0');
    moves_ = 0;
    yellowToMove_ = true;
    indicator_ = 'Y';
}

ReferenceModel::Result ReferenceModel::click(int row, int column) {
    Result result;
    // The range test comes first so that the grid is never read outside its bounds. A refused
    // click changes nothing and returns the winner '-'.
    if (!playable(row, column) || grid_[row][column] != '.') {
        return result;
    }
    const char mover = yellowToMove_ ? 'Y' : 'R';
    const char other = yellowToMove_ ? 'R' : 'Y';
    ++moves_;
    grid_[row][column] = mover;
    yellowToMove_ = !yellowToMove_;
    indicator_ = other;
    // The clicked cell takes the cursor of the side that moves next, the same value the indicator
    // has just received.
    cursors_[row][column] = other;
    // The eight cells around, each turned once; ring cells are always empty, so only the board changes.
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            // A playable row or column is 1 to 10, so the neighbours lie in 0 to 11 and fit the 12
            // x 12 grid without a test at the edges.
            char& neighbour = grid_[row + dr][column + dc];
            if ((dr != 0 || dc != 0) && neighbour == other) {
                neighbour = mover;
            }
        }
    }
    // The hundredth accepted click leaves no cell empty, so Red's count is what remains of 100: 47
    // yellow means 53 red, and Red wins. The captions change only here and in newGame.
    if (moves_ == 100) {
        int yellow = 0;
        for (const auto& line : grid_) {
            for (char c : line) {
                yellow += c == 'Y' ? 1 : 0;
            }
        }
        yellowCaption_ = std::to_string(yellow);
        redCaption_ = std::to_string(100 - yellow);
        if (yellow < 50) {
            result = {'R', "WINNER:  The Red Spider !!!", " and the victorious winner is ... "};
        } else if (yellow > 50) {
            result = {'Y', "WINNER:  The Yellow Spider !!!", " and the victorious winner is ... "};
        } else {
            result = {'D', "The Match is A DRAW !!!", " What an INCREDIBLE MATCH !!!"};
        }
    }
    return result;
}

void ReferenceModel::moveOver(int row, int column) {
    // The cursor is set only when the pointer passes, so other cells keep the side that was shown
    // on them earlier.
    if (playable(row, column)) {
        cursors_[row][column] = indicator_;
    }
}

int ReferenceModel::emptyCell(int k) const {
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            // k drops only at empty cells, because the second test runs only when the first holds.
            // On an empty board k = 0 gives 13 and k = 10 gives 25, the first cell of row 2.
            if (grid_[row][column] == '.' && k-- == 0) {
                return row * 12 + column;
            }
        }
    }
    return -1;
}

// The ring is printed too, so board row 1 is the second line and column 1 its second character.
std::string ReferenceModel::picture() const {
    std::string text;
    for (const auto& line : grid_) {
        text.append(line.data(), line.size());
        text.push_back('\n');
    }
    return text;
}
