// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The Zobrist keys of the transposition table, fixed at compile time, and the hash of a whole position.
#pragma once

#include <array>
#include <cstdint>

#include "engine/bitboard.h"
#include "engine/position.h"
#include "engine/splitmix.h"
#include "game/board.h"

namespace engine::zobrist {

/// kCell[colour][b]: the key of a spider of that colour (0 Yellow, 1 Red) on cell bit b.
inline constexpr std::array<std::array<std::uint64_t, kBitCount>, 2> kCell = [] {
    std::array<std::array<std::uint64_t, kBitCount>, 2> keys{};
    for (int colour = 0; colour < 2; ++colour) {
        for (int b = 0; b < kBitCount; ++b) {
            keys[colour][b] = splitmix64(static_cast<std::uint64_t>(colour * kBitCount + b + 1));
        }
    }
    return keys;
}();

/// kTurn[b]: what turning the spider on cell bit b to the other colour does to a hash.
inline constexpr std::array<std::uint64_t, kBitCount> kTurn = [] {
    std::array<std::uint64_t, kBitCount> keys{};
    for (int b = 0; b < kBitCount; ++b) {
        keys[b] = kCell[0][b] ^ kCell[1][b];
    }
    return keys;
}();

/// Part of the hash when Red is to move.
inline constexpr std::uint64_t kRedToMove = splitmix64(2 * kBitCount + 1);

/// The hash after the side of `colour` (0 Yellow, 1 Red) fills cell bit `bit` and turns the spiders of
/// `turned`, from the hash before: what the search computes for every move instead of `hashOf`.
constexpr std::uint64_t hashAfter(std::uint64_t hash, int colour, int bit, Bits turned) {
    hash ^= kCell[colour][bit] ^ kRedToMove;
    forEachBit(turned, [&](int b) { hash ^= kTurn[b]; });
    return hash;
}

/// The hash of a whole position; the search then updates it move by move.
inline std::uint64_t hashOf(const Position& position) {
    std::uint64_t hash = position.sideToMove() == game::Side::Red ? kRedToMove : 0;
    forEachBit(position.yellow(), [&](int b) { hash ^= kCell[0][b]; });
    forEachBit(position.red(), [&](int b) { hash ^= kCell[1][b]; });
    return hash;
}

}  // namespace engine::zobrist
