// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The moves of one game as whole positions, so that moves can be taken back and made again.
#include "game/history.h"

namespace game {

void History::clear() noexcept {
    moves_.clear();
    made_ = 0;
}

void History::record(const Game& before, CellIndex cell) {
    moves_.resize(made_);
    moves_.push_back({cell, before.sideToMove(), before});
    made_ = moves_.size();
}

void History::redone(const Game& before) {
    if (made_ == moves_.size()) {
        return;
    }
    // The position is the same as when the move was first made; only the cursors the mouse set since may
    // differ, and the newer ones are what a later take-back should show.
    moves_[made_].before = before;
    ++made_;
}

const Game* History::takeBack(std::size_t count) noexcept {
    if (count == 0 || count > made_) {
        return nullptr;
    }
    made_ -= count;
    return &moves_[made_].before;
}

}  // namespace game
