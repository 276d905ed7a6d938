// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The seeded positions the engine's timing programs share, so that their figures compare.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/position.h"
#include "match_player.h"

namespace bench {

inline std::uint32_t seedOf(int game, int move) {
    return static_cast<std::uint32_t>(game) * 7919U + static_cast<std::uint32_t>(move) * 104729U + 17U;
}

/// The positions of a game between two plain searchers (two and three moves deep), from six random moves
/// on, the empty board first: endgames that do not change when the engine does, so that solving times
/// compare across versions.
inline std::vector<engine::Position> plainGame(int game) {
    auto random = *MatchPlayer::fromName("random");
    auto yellow = *MatchPlayer::fromName("depth2");
    auto red = *MatchPlayer::fromName("depth3");
    std::vector<engine::Position> positions;
    engine::Position position;
    for (int move = 0; !position.isFull(); ++move) {
        positions.push_back(position);
        MatchPlayer& mover = move < 6 ? random : position.sideToMove() == game::Side::Yellow ? yellow : red;
        position = position.played(mover.choose(position, seedOf(game, move)));
    }
    return positions;
}

}  // namespace bench
