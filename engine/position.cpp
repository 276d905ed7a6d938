// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Conversion between the rules' cells and the engine's cell sets, and the move on the cell sets.
#include "engine/position.h"

namespace engine {

// Playable cells are numbered two ways here, by the rules' index and by bit, and cellOf and bitOf
// translate between them. Queries and moves work on bit sets, with own() and other() choosing the
// colours by the side to move, so one formula serves both. Playing a move builds a new position
// and leaves this one unchanged.
Position Position::fromGame(const game::Game& game) {
    Bits yellow = 0;
    Bits red = 0;
    for (int b = 0; b < kBitCount; ++b) {
        const game::CellIndex i = cellOf(b);
        if (game.isYellow(i)) {
            yellow |= bitAt(b);
        } else if (game.isRed(i)) {
            red |= bitAt(b);
        }
    }
    return Position(yellow, red, game.sideToMove());
}

std::optional<Position> Position::fromSets(Bits yellow, Bits red, game::Side toMove) {
    // The two sets must stay disjoint and within the board, since empties() and the lead count
    // rely on it.
    if ((yellow & red) != 0 || ((yellow | red) & ~kAllCells) != 0) {
        return std::nullopt;
    }
    return Position(yellow, red, toMove);
}

std::array<game::CellContent, game::kCellCount> Position::cells() const {
    std::array<game::CellContent, game::kCellCount> cells{};
    cells.fill(game::CellContent::Empty);
    forEachBit(yellow_, [&](int b) { cells[cellOf(b)] = game::CellContent::Yellow; });
    forEachBit(red_, [&](int b) { cells[cellOf(b)] = game::CellContent::Red; });
    return cells;
}

game::CellContent Position::content(game::CellIndex i) const noexcept {
    const int b = bitOf(i);
    // A negative bit means no playable cell, so it must be caught before bitAt uses it.
    if (b < 0) {
        return game::CellContent::Empty;
    }
    if ((yellow_ & bitAt(b)) != 0) {
        return game::CellContent::Yellow;
    }
    return (red_ & bitAt(b)) != 0 ? game::CellContent::Red : game::CellContent::Empty;
}

bool Position::isLegal(game::CellIndex i) const noexcept {
    const int b = bitOf(i);
    return b >= 0 && (empties() & bitAt(b)) != 0;
}

// Unlike content(), this has no check for a negative bit, which would index outside kNeighbours.
Bits Position::turnedBy(game::CellIndex i) const noexcept {
    return kNeighbours[bitOf(i)] & other();
}

Position Position::played(game::CellIndex i) const noexcept {
    const int b = bitOf(i);
    const Bits turned = kNeighbours[b] & other();
    const Bits own = this->own() | bitAt(b) | turned;
    // Turned spiders leave one set as they join the other, keeping them disjoint. With 5 own, 4
    // other and 2 turned, the result is 8 and 2.
    const Bits other = this->other() & ~turned;
    return toMove_ == game::Side::Yellow ? Position(own, other, game::Side::Red)
                                         : Position(other, own, game::Side::Yellow);
}

}  // namespace engine
