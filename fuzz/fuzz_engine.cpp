// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// libFuzzer target: any position, side to move and small budget through the engine's search and levels;
// the answer must be a legal move (or -1 exactly when the board is full) with a score a game can have.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/bitboard.h"
#include "engine/engine.h"
#include "engine/position.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "engine fault: %s\n", what);
    std::abort();
}

void check(const engine::Position& position, const engine::SearchResult& result) {
    if (position.isFull() != (result.move == -1)) {
        fail("a move on a full board, or none on a board with empty cells");
    }
    if (result.move != -1 && !position.isLegal(result.move)) {
        fail("an illegal move");
    }
    if (result.score < -game::kPlayableCount || result.score > game::kPlayableCount) {
        fail("a score no game can end with");
    }
}

}  // namespace

// Bytes 0..24: two bits per cell (0 and 3 empty, 1 Yellow, 2 Red), cells in order. Byte 25: bit 0 the side to
// move, bits 1..3 the depth limit (0 none), bits 4..5 the level for a second answer through play() (3 none).
// Bytes 26..27: the node budget, 1..16384 (the top two bits are unused). Byte 28 onwards: the seed for
// play(). Missing bytes read as 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto byte = [&](std::size_t at) -> unsigned { return at < size ? data[at] : 0U; };
    engine::Bits yellow = 0;
    engine::Bits red = 0;
    for (int b = 0; b < engine::kBitCount; ++b) {
        const unsigned code = (byte(static_cast<std::size_t>(b / 4)) >> (2 * (b % 4))) & 3U;
        if (code == 1) {
            yellow |= engine::bitAt(b);
        } else if (code == 2) {
            red |= engine::bitAt(b);
        }
    }
    const unsigned flags = byte(25);
    const game::Side toMove = (flags & 1U) != 0 ? game::Side::Red : game::Side::Yellow;
    const std::optional<engine::Position> position = engine::Position::fromSets(yellow, red, toMove);
    if (!position) {
        fail("disjoint cell sets refused");
    }
    engine::Budget budget;
    budget.nodes = 1 + (byte(26) | ((byte(27) & 0x3fU) << 8));
    budget.depth = static_cast<int>((flags >> 1) & 7U);

    // One engine for every input, as the window keeps one: each search starts afresh all the same.
    static engine::Engine engine;
    const engine::SearchResult result = engine.search(*position, budget);
    check(*position, result);
    if (result.nodes > budget.nodes) {
        fail("more nodes than the budget");
    }
    const unsigned level = (flags >> 4) & 3U;
    if (level < 3) {
        const std::uint32_t seed = byte(28) | (byte(29) << 8) | (byte(30) << 16) | (byte(31) << 24);
        check(*position, engine.play(*position, static_cast<engine::Level>(level), seed));
    }
    return 0;
}
