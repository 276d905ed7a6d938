// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The rules of the game: the board's contents, whose turn it is, the scores, and the four events.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/changes.h"

namespace game {

/// The whole state of one game and the four events that drive it. Every event returns what it changed.
///
/// Before `startUp()` every cell is empty, the turn flag is false, the move counter 0, `indicator()` and
/// every cursor side are empty and both score captions read "0", as the window's variables and controls
/// stand before its Load event.
///
/// Cell arguments outside the playable cells (ring cells or anything outside 0..143) change nothing; read
/// access with an index outside 0..143 answers as for an empty ring cell.
class Game {
  public:
    Game();

    /// A game set up at a position instead of played to it, as after start-up: the cells hold `cells`, the
    /// move counter is the number of filled cells, the turn follows from it (Yellow when it is even),
    /// `Image4` shows the side to move, both captions read "0" and no cursor side is set. None when a ring
    /// cell is filled, as no game can reach that.
    static std::optional<Game> fromBoard(const std::array<CellContent, kCellCount>& cells);

    /// The window's Load event. Calls `displayBorder` first (if it is set; an exception it throws goes to
    /// the caller, and the game is then left as it was), then gives the turn to Yellow, empties and resizes
    /// all 144 cells, shows Yellow in `Image4` and sets the move counter to 0. Neither the score captions nor
    /// the cursor sides are touched.
    Changes startUp(const std::function<void()>& displayBorder);

    /// The click of the start button: empties all cells, sets both captions to "0" (`Label1` first), the move
    /// counter to 0 and the turn to Yellow, and shows Yellow in `Image4`. Cursor sides are kept, and the
    /// border is not repainted.
    Changes newGame() noexcept;

    /// A click on cell i. On an empty playable cell the side to move puts its spider there, the turn passes,
    /// `Image4` and the cell's cursor show the next mover, and the other side's spiders among the eight
    /// neighbours turn to the mover's colour (one step only: converted spiders convert nothing). The click
    /// that makes the 100th move then counts the spiders, writes both captions and returns the outcome.
    /// A click on a filled cell, or on a cell that is not playable, changes nothing.
    Changes clickCell(CellIndex i) noexcept;

    /// The mouse moves over cell i: its cursor shows the side that `Image4` shows. Not playable: no change.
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
    /// The side `Image4` shows; none before start-up.
    std::optional<Side> indicator() const noexcept { return indicator_; }
    /// The side cell i shows as mouse cursor; none until first set.
    std::optional<Side> cursorSide(CellIndex i) const noexcept {
        return isInGrid(i) ? cursors_[i] : std::nullopt;
    }
    /// The caption of `Label2`: Yellow's score as decimal text.
    const std::string& yellowScore() const noexcept { return yellowScore_; }
    /// The caption of `Label1`: Red's score as decimal text.
    const std::string& redScore() const noexcept { return redScore_; }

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
    std::string yellowScore_;
    std::string redScore_;
};

}  // namespace game
