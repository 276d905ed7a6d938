// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The rules of the game: moves, conversions, the end-of-game count, start-up and new game.
#include "game/game.h"

namespace game {

namespace {

CellContent contentOf(Side side) noexcept {
    return side == Side::Yellow ? CellContent::Yellow : CellContent::Red;
}

}  // namespace

Game::Game() {
    cells_.fill(CellContent::Empty);
}

std::optional<Game> Game::fromBoard(const std::array<CellContent, kCellCount>& cells) {
    Game game;
    std::int16_t filled = 0;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (cells[i] == CellContent::Empty) {
            continue;
        }
        if (!isPlayable(i)) {
            return std::nullopt;
        }
        ++filled;
    }
    game.cells_ = cells;
    game.moveCounter_ = filled;
    game.turnFlag_ = filled % 2 == 0;
    game.indicator_ = game.sideToMove();
    return game;
}

Changes Game::startUp() noexcept {
    Changes changes;
    turnFlag_ = true;
    cells_.fill(CellContent::Empty);
    changes.allCells = true;
    changes.resizeCells = true;
    showIndicator(Side::Yellow, changes);
    moveCounter_ = 0;
    return changes;
}

Changes Game::newGame() noexcept {
    Changes changes;
    cells_.fill(CellContent::Empty);
    changes.allCells = true;
    setScores(0, 0, changes);
    moveCounter_ = 0;
    turnFlag_ = true;
    showIndicator(Side::Yellow, changes);
    return changes;
}

Changes Game::clickCell(CellIndex i) noexcept {
    Changes changes;
    if (!isPlayable(i) || !isEmpty(i)) {
        return changes;
    }
    // Each move fills an empty playable cell, so the counter never passes kPlayableCount.
    ++moveCounter_;
    if (turnFlag_) {
        put(i, Side::Yellow);
        turnFlag_ = false;
        showIndicator(Side::Red, changes);
        setCursor(i, Side::Red, changes);
    } else {
        showIndicator(Side::Yellow, changes);
        put(i, Side::Red);
        turnFlag_ = true;
        setCursor(i, Side::Yellow, changes);
    }
    changes.addCell(i);
    convertNeighbours(i, changes);
    if (moveCounter_ == kPlayableCount) {
        evaluate(changes);
    }
    return changes;
}

Changes Game::moveOverCell(CellIndex i) noexcept {
    Changes changes;
    if (isPlayable(i)) {
        setCursor(i, indicator_, changes);
    }
    return changes;
}

void Game::put(CellIndex i, Side side) noexcept {
    cells_[i] = contentOf(side);
}

void Game::showIndicator(Side side, Changes& changes) noexcept {
    if (indicator_ != side) {
        indicator_ = side;
        changes.indicatorChanged = true;
    }
}

void Game::setCursor(CellIndex i, std::optional<Side> side, Changes& changes) noexcept {
    if (cursors_[i] != side) {
        cursors_[i] = side;
        changes.cursorCell = i;
    }
}

void Game::setScores(int red, int yellow, Changes& changes) noexcept {
    if (red != redScore_ || yellow != yellowScore_) {
        changes.scoresChanged = true;
    }
    redScore_ = red;
    yellowScore_ = yellow;
}

void Game::convertNeighbours(CellIndex i, Changes& changes) noexcept {
    // The turn has passed already: the mover is the side not to move now. The ring of hidden cells keeps
    // every i + offset of a playable i inside the grid, so the lookup needs no test.
    const CellContent other = contentOf(sideToMove());
    const CellContent mover = contentOf(opponent(sideToMove()));
    for (const int offset : kNeighbourOffsets) {
        const auto j = static_cast<CellIndex>(i + offset);
        if (cells_[j] == other) {
            cells_[j] = mover;
            changes.addCell(j);
        }
    }
}

void Game::evaluate(Changes& changes) noexcept {
    int yellow = 0;
    for (const CellContent cell : cells_) {
        if (cell == CellContent::Yellow) {
            ++yellow;
        }
    }
    // The board is full, so every playable cell that is not Yellow is Red.
    const int red = kPlayableCount - yellow;
    setScores(red, yellow, changes);
    if (red > yellow) {
        changes.outcome = Outcome::RedWins;
    } else if (yellow > red) {
        changes.outcome = Outcome::YellowWins;
    } else {
        changes.outcome = Outcome::Draw;
    }
}

}  // namespace game
