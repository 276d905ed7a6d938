// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A second, deliberately plain account of the game's rules (a 12 x 12 character grid, no shared code with
// the rules library), against which the tests check the real game and the window after every event.
#pragma once

#include <array>
#include <string>

/// The whole visible state of the game as plain data. Cells hold '.', 'Y' or 'R'; sides are 'Y' or 'R',
/// and '-' stands for "none yet" (the indicator before start-up, a cursor never set).
class ReferenceModel {
  public:
    /// The announcement of the click that filled the board: 'R', 'Y' or 'D' (draw); '-' when none.
    struct Result {
        char winner = '-';
        std::string prompt;
        std::string title;
    };

    ReferenceModel();

    void startUp();
    void newGame();
    /// A click on the cell in (row, column) of the 12 x 12 grid; returns the result it announces, if any.
    Result click(int row, int column);
    void moveOver(int row, int column);

    char cell(int row, int column) const { return grid_[row][column]; }
    char cursor(int row, int column) const { return cursors_[row][column]; }
    char indicator() const { return indicator_; }
    bool yellowToMove() const { return yellowToMove_; }
    int moves() const { return moves_; }
    const std::string& yellowCaption() const { return yellowCaption_; }
    const std::string& redCaption() const { return redCaption_; }

    /// The k-th empty cell of the 10 x 10 (from 0, row by row), as row * 12 + column; -1 when there are
    /// no more than k.
    int emptyCell(int k) const;

    /// The board as 12 lines of 12 characters, for failure messages.
    std::string picture() const;

    static bool playable(int row, int column) { return row >= 1 && row <= 10 && column >= 1 && column <= 10; }

  private:
    std::array<std::array<char, 12>, 12> grid_;
    std::array<std::array<char, 12>, 12> cursors_;
    char indicator_ = '-';
    bool yellowToMove_ = false;
    int moves_ = 0;
    std::string yellowCaption_ = "0";
    std::string redCaption_ = "0";
};
