// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Boards written as text for the rules' tests, parsed into cells and printed back from a game.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

#include "game/board.h"

/// A board as text: one line per playable row from the top, ten characters each, '.' for an empty cell,
/// 'Y' and 'R' for the spiders and '*' for an empty cell that a test clicks. Blank lines are ignored; rows
/// left out at the bottom are empty. Several boards may stand side by side, separated by blanks, such as a
/// board before and after a move.
class BoardText {
  public:
    struct Board {
        std::array<game::CellContent, game::kCellCount> cells{};
        std::optional<game::CellIndex> marked;
    };

    /// The board in column `column` (0 for the leftmost) of the text; none when the text is malformed
    /// (wrong width, too many rows, a missing column, an unknown character or more than one '*').
    static std::optional<Board> parse(QStringView text, int column = 0);

    /// Ten lines of ten characters, joined by '\n', showing the playable cells of `cells`.
    static QString print(const std::array<game::CellContent, game::kCellCount>& cells);

    /// The text printed back from its parsed board, so that a fixture compares with `print`.
    static QString normalized(QStringView text, int column = 0);
};
