// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The rules of the game: the board's contents, whose turn it is, the scores, and the four events.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/board.h"
#include "game/changes.h"

namespace game {

/// The whole state of one game and the four events that drive it. Every event returns what it changed.
///
/// Before `startUp()` every cell is empty, the turn flag is false, the move counter 0, `indicator()` and
/// every cursor side are empty and both scores 0.
///
/// Cell arguments outside the playable cells (ring cells or anything outside 0..143) change nothing; read
/// access with an index outside 0..143 answers as for an empty ring cell.
class Game {
  public:
    Game();

    /// A game set up at a position instead of played to it, as after start-up: the cells hold `cells`, the
    /// move counter is the number of filled cells, the turn follows from it (Yellow when it is even), the
    /// indicator shows the side to move, both scores are 0 and no cursor side is set. None when a ring cell
    /// is filled, as no game can reach that.
    static std::optional<Game> fromBoard(const std::array<CellContent, kCellCount>& cells);

    /// The first game after the program starts: gives the turn to Yellow, empties all 144 cells and asks for
    /// them to take the size of a spider, shows Yellow as the next mover and sets the move counter to 0.
    /// Neither the scores nor the cursor sides are touched.
    Changes startUp() noexcept;

    /// A new game at any time: empties all cells, sets both scores to 0, the move counter to 0 and the turn
    /// to Yellow, and shows Yellow as the next mover. Cursor sides are kept.
    Changes newGame() noexcept;

    /// A click on cell i. On an empty playable cell the side to move puts its spider there, the turn passes,
    /// the indicator and the cell's cursor show the next mover, and the other side's spiders among the eight
    /// neighbours turn to the mover's colour (one step only: converted spiders convert nothing). The move
    /// that fills the board then counts the spiders into both scores and returns the outcome. A click on a
    /// filled cell, or on a cell that is not playable, changes nothing.
    Changes clickCell(CellIndex i) noexcept;

    /// The mouse moves over cell i: its cursor shows the side the indicator shows. Not playable: no change.
    Changes moveOverCell(CellIndex i) noexcept;

    bool isEmpty(CellIndex i) const noexcept { return content(i) == CellContent::Empty; }
    bool isYellow(CellIndex i) const noexcept { return content(i) == CellContent::Yellow; }
    bool isRed(CellIndex i) const noexcept { return content(i) == CellContent::Red; }
    CellContent content(CellIndex i) const noexcept { return isInGrid(i) ? cells_[i] : CellContent::Empty; }

    /// True when Yellow is to move.
    bool turnFlag() const noexcept { return turnFlag_; }
    /// Moves made since start-up or the last new game, 0..100.
    std::int16_t moveCounter() const noexcept { return moveCounter_; }
    /// The side named by the turn flag.
    Side sideToMove() const noexcept { return turnFlag_ ? Side::Yellow : Side::Red; }
    /// The side shown as the next mover; none before start-up.
    std::optional<Side> indicator() const noexcept { return indicator_; }
    /// The side cell i shows as mouse cursor; none until first set.
    std::optional<Side> cursorSide(CellIndex i) const noexcept {
        return isInGrid(i) ? cursors_[i] : std::nullopt;
    }
    /// Yellow's spiders as counted when the last game was decided; 0 before that and after a new game.
    int yellowScore() const noexcept { return yellowScore_; }
    /// Red's spiders as counted when the last game was decided; 0 before that and after a new game.
    int redScore() const noexcept { return redScore_; }

    /// The same cells, turn, move counter, indicator, cursor sides and scores.
    bool operator==(const Game&) const = default;

  private:
    void put(CellIndex i, Side side) noexcept;
    void showIndicator(Side side, Changes& changes) noexcept;
    void setCursor(CellIndex i, std::optional<Side> side, Changes& changes) noexcept;
    void setScores(int red, int yellow, Changes& changes) noexcept;
    void convertNeighbours(CellIndex i, Changes& changes) noexcept;
    void evaluate(Changes& changes) noexcept;

    std::array<CellContent, kCellCount> cells_{};
    std::array<std::optional<Side>, kCellCount> cursors_{};
    bool turnFlag_ = false;
    std::int16_t moveCounter_ = 0;
    std::optional<Side> indicator_;
    int yellowScore_ = 0;
    int redScore_ = 0;
};

}  // namespace game
