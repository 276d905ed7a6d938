// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Boards written as text for the rules' tests.
#include "board_text.h"

#include <QStringList>

using game::CellContent;

// Only lines with words count as rows, and each of them must reach the asked column, so boards
// standing side by side need equal heights. A text with three rows leaves rows 4 and on Empty, and
// a text of blank lines alone gives an empty board.
std::optional<BoardText::Board> BoardText::parse(QStringView text, int column) {
    Board board;
    board.cells.fill(CellContent::Empty);
    int row = 0;
    for (const QStringView rawLine : text.split(u'\n')) {
        const QList<QStringView> words = rawLine.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            continue;
        }
        ++row;
        // These tests come before any indexing: they keep words[column] inside the list, line[c -
        // 1] inside the word and the row handed to cellAt on the board.
        if (row > game::kBoardSize || column < 0 || column >= words.size() ||
            words[column].size() != game::kBoardSize) {
            return std::nullopt;
        }
        const QStringView line = words[column];
        for (int c = 1; c <= game::kBoardSize; ++c) {
            const game::CellIndex i = game::cellAt(row, c);
            switch (line[c - 1].unicode()) {
                case u'.':
                    break;
                case u'Y':
                    board.cells[i] = CellContent::Yellow;
                    break;
                case u'R':
                    board.cells[i] = CellContent::Red;
                    break;
                case u'*':
                    // This asks whether a mark was already set, not which cell it was. The marked
                    // cell itself stays Empty in the cells.
                    if (board.marked) {
                        return std::nullopt;
                    }
                    board.marked = i;
                    break;
                default:
                    return std::nullopt;
            }
        }
    }
    return board;
}

// Only rows and columns from 1 to kBoardSize are read, so whatever the other entries of the array
// hold never shows.
QString BoardText::print(const std::array<CellContent, game::kCellCount>& cells) {
    QStringList lines;
    for (int row = 1; row <= game::kBoardSize; ++row) {
        QString line;
        for (int column = 1; column <= game::kBoardSize; ++column) {
            switch (cells[game::cellAt(row, column)]) {
                case CellContent::Empty:
                    line += u'.';
                    break;
                case CellContent::Yellow:
                    line += u'Y';
                    break;
                case CellContent::Red:
                    line += u'R';
                    break;
            }
        }
        lines << line;
    }
    return lines.join(u'\n');
}

// The round trip drops indentation and blank lines, adds the missing rows as dots and turns '*'
// into '.', so "..*......." comes back as "..........". Malformed text gives a string that no
// printed board can equal, so a comparison with it fails.
QString BoardText::normalized(QStringView text, int column) {
    const std::optional<Board> board = parse(text, column);
    return board ? print(board->cells) : QStringLiteral("<malformed board>");
}
