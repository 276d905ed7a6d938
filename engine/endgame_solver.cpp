// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The exact endgame search over the empty cells' game: lone cells, move ordering and the table.
#include "engine/endgame_solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/move_order.h"
#include "engine/splitmix.h"

namespace engine {

namespace {

// The cell itself and its neighbours: what filling it sets to the mover's colour.
inline constexpr std::array<Bits, kBitCount> kClosed = [] {
    std::array<Bits, kBitCount> masks{};
    for (int b = 0; b < kBitCount; ++b) {
        masks[b] = kNeighbours[b] | bitAt(b);
    }
    return masks;
}();

// What filling a lone cell decides: itself and its neighbours, 9 inside, 6 on an edge, 4 in a corner.
inline constexpr std::array<std::int8_t, kBitCount> kWorth = [] {
    std::array<std::int8_t, kBitCount> worth{};
    for (int b = 0; b < kBitCount; ++b) {
        worth[b] = static_cast<std::int8_t>(popcount(kClosed[b]));
    }
    return worth;
}();

// The key of an empty cell in the hash of a set of empty cells (the table's key).
inline constexpr std::array<std::uint64_t, kBitCount> kEmptyKey = [] {
    std::array<std::uint64_t, kBitCount> keys{};
    for (int b = 0; b < kBitCount; ++b) {
        keys[b] = splitmix64(0x454d50545900ULL + static_cast<std::uint64_t>(b));
    }
    return keys;
}();

constexpr Bits cellsWithNeighbours(int count) {
    Bits set = 0;
    for (int b = 0; b < kBitCount; ++b) {
        if (popcount(kNeighbours[b]) == count) {
            set |= bitAt(b);
        }
    }
    return set;
}

// Cells by their worth: inner cells, edge cells, corners.
constexpr std::array<Bits, 3> kByWorth = {cellsWithNeighbours(8), cellsWithNeighbours(5),
                                          cellsWithNeighbours(3)};

// The moves worth trying: of the lone cells only the worthiest (any one of equal worth), since each decides
// its own cells whenever it is filled.
Bits candidatesOf(Bits open, Bits lone) noexcept {
    const Bits candidates = open & ~lone;
    for (const Bits worth : kByWorth) {
        if ((lone & worth) != 0) {
            return candidates | bitAt(lowestBit(lone & worth));
        }
    }
    return candidates;
}

// The cells that exactly one cell of `open` lies on or next to: filling that one decides them.
Bits watchedOnce(Bits open) noexcept {
    const NeighbourCounts counts = neighbourCounts(open);
    const Bits several = counts.twos | counts.fours | counts.eights;
    const Bits none = ~(counts.ones | several);
    const Bits one = counts.ones & ~several;
    // An empty cell lies on itself: it is watched once when no other empty cell lies next to it.
    return ((one & ~open) | (none & open)) & kAllCells;
}

std::uint64_t keyOf(Bits open) noexcept {
    std::uint64_t key = 0;
    forEachBit(open, [&](int b) { key ^= kEmptyKey[b]; });
    return key;
}

}  // namespace

Bits loneCells(Bits empties) noexcept {
    // A cell covered by the 5 x 5 squares of two empty cells lies within two steps of both; an empty cell is
    // in its own square, so it is lone unless a second square covers it.
    Bits once = 0;
    Bits twice = 0;
    forEachBit(empties, [&](int b) {
        const Bits square = kTwoSteps[b] | bitAt(b);
        twice |= once & square;
        once |= square;
    });
    return empties & ~twice;
}

int loneCellsValue(Bits open) noexcept {
    int value = 0;
    bool mine = true;
    for (const Bits worth : kByWorth) {
        forEachBit(open & worth, [&](int b) {
            value += mine ? kWorth[b] : -kWorth[b];
            mine = !mine;
        });
    }
    return value;
}

int EndgameSolver::solve(Bits own, Bits other, int alpha, int beta) {
    const Bits open = kAllCells & ~(own | other);
    const Bits settled = kAllCells & ~dilate(open);
    const int lead = popcount(own & settled) - popcount(other & settled);
    if (open == 0) {
        return lead;
    }
    return lead + search(open, keyOf(open), popcount(open), alpha - lead, beta - lead);
}

int EndgameSolver::emptiesValue(Bits open) {
    open &= kAllCells;
    if (open == 0) {
        return 0;
    }
    return search(open, keyOf(open), popcount(open), -kBitCount - 1, kBitCount + 1);
}

int EndgameSolver::search(Bits open, std::uint64_t key, int empties, int alpha, int beta) {
    if (control_.visit()) {
        return 0;
    }
    if (empties == 1) {
        return kWorth[lowestBit(open)];
    }
    if (empties == 2) {
        // Filling a first decides what b does not reach of a's cells, and b then decides all of its own; or
        // the other way round: the worthier cell goes first.
        const int a = lowestBit(open);
        const int b = lowestBit(open & (open - 1));
        const int shared = popcount(kClosed[a] & kClosed[b]);
        return std::abs(kWorth[a] - kWorth[b]) - shared;
    }
    const Bits lone = loneCells(open);
    if (lone == open) {
        return loneCellsValue(open);
    }

    const int alphaIn = alpha;
    int tableMove = -1;
    if (const EndgameTable::Entry* entry = table_.find(key)) {
        tableMove = entry->move;
        if (entry->lower >= beta || entry->lower == entry->upper) {
            return entry->lower;
        }
        if (entry->upper <= alpha) {
            return entry->upper;
        }
    }

    // What each move decides at once orders the moves, the table's move first.
    const Bits once = watchedOnce(open);
    std::array<OrderedMove, kBitCount> moves;
    int count = 0;
    forEachBit(candidatesOf(open, lone), [&](int b) {
        const int gain = popcount(kClosed[b] & once);
        moves[count++] = OrderedMove{b, b == tableMove ? 1000 : gain};
    });

    int best = -1000;
    int bestMove = -1;
    for (int n = 0; n < count; ++n) {
        bringBestTo(moves, n, count);
        const int b = moves[n].bit;
        const int gain = popcount(kClosed[b] & once);
        const Bits rest = open & ~bitAt(b);
        const std::uint64_t restKey = key ^ kEmptyKey[b];
        // The other side's value of the rest is what this side gets of it, negated.
        int score;
        if (n == 0) {
            score = gain - search(rest, restKey, empties - 1, gain - beta, gain - alpha);
        } else {
            score = gain - search(rest, restKey, empties - 1, gain - alpha - 1, gain - alpha);
            if (score > alpha && score < beta && !control_.aborted()) {
                score = gain - search(rest, restKey, empties - 1, gain - beta, gain - alpha);
            }
        }
        if (control_.aborted()) {
            return 0;
        }
        if (score > best) {
            best = score;
            bestMove = b;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    break;
                }
            }
        }
    }
    // A search that failed low bounds the value from above only, and its best move is no better than the
    // rest: the entry keeps the move it had.
    const int lower = best > alphaIn ? best : -kBitCount;
    const int upper = best < beta ? best : kBitCount;
    table_.store(key, empties, lower, upper, best > alphaIn ? bestMove : -1);
    return best;
}

}  // namespace engine
