// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The earlier exact endgame solver, unchanged but for its names, for the benchmarks' comparison.
#include "baseline_endgame_solver.h"

#include <algorithm>
#include <array>

#include "engine/evaluation.h"
#include "engine/zobrist.h"

namespace baseline {

using engine::bitAt;
using engine::Bits;
using engine::dilate;
using engine::forEachBit;
using engine::kAllCells;
using engine::kBitCount;
using engine::kNeighbours;
using engine::kPointsPerSpider;
using engine::kTwoSteps;
using engine::lowestBit;
using engine::NeighbourCounts;
using engine::neighbourCounts;
using engine::neighboursIn;
using engine::popcount;
using engine::TranspositionTable;
namespace zobrist = engine::zobrist;

namespace {

struct OrderedMove {
    int bit;
    int key;
};

void bringBestTo(std::array<OrderedMove, kBitCount>& moves, int n, int count) noexcept {
    int pick = n;
    for (int m = n + 1; m < count; ++m) {
        if (moves[m].key > moves[pick].key) {
            pick = m;
        }
    }
    std::swap(moves[n], moves[pick]);
}

// A table entry with this depth holds a solved value (in points), good for a search of any depth.
constexpr int kSolvedDepth = 127;

constexpr Bits cellsWithNeighbours(int count) {
    Bits set = 0;
    for (int b = 0; b < kBitCount; ++b) {
        if (popcount(kNeighbours[b]) == count) {
            set |= bitAt(b);
        }
    }
    return set;
}

// Lone cells by their worth (one plus their neighbours): inner cells, edge cells, corners.
constexpr std::array<Bits, 3> kByWorth = {cellsWithNeighbours(8), cellsWithNeighbours(5),
                                          cellsWithNeighbours(3)};

int turned(Bits other, int b) noexcept {
    return neighboursIn(other, b);
}

// From this many empty cells, moves are ordered by what they turn less the best reply, those into regions
// of an odd size first (by this much in the ordering); below, by what they turn. (Measured: the cheaper
// order wins below seven empty cells.)
constexpr int kReplyFrom = 7;
constexpr int kParityBonus = 6;

Bits regionOf(int b, Bits empties) {
    Bits region = bitAt(b);
    while (true) {
        const Bits grown = dilate(dilate(region)) & empties;
        if (grown == region) {
            return region;
        }
        region = grown;
    }
}

Bits oddRegions(Bits empties) {
    Bits odd = 0;
    while (empties != 0) {
        const Bits region = regionOf(lowestBit(empties), empties);
        empties &= ~region;
        if (popcount(region) % 2 == 1) {
            odd |= region;
        }
    }
    return odd;
}

Bits loneCells(Bits empties) {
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

int loneCellsValue(Bits own, Bits other, int lead) {
    const Bits empties = kAllCells & ~(own | other);
    bool mine = true;
    for (const Bits worth : kByWorth) {
        forEachBit(empties & worth, [&](int b) {
            lead += mine ? 1 + 2 * turned(other, b) : -(1 + 2 * turned(own, b));
            mine = !mine;
        });
    }
    return lead;
}

}  // namespace

int EndgameSolver::solve(Bits own, Bits other, std::uint64_t hash, int colour, int alpha, int beta) {
    const int empties = popcount(kAllCells & ~(own | other));
    const int lead = popcount(own) - popcount(other);
    if (empties == 0) {
        return lead;
    }
    return search(own, other, lead, hash, colour, empties, alpha, beta);
}

int EndgameSolver::lastTwo(Bits own, Bits other, int lead, int a, int b) noexcept {
    // Fill a, then the other side fills b with whatever it then turns; or the other way round.
    const Bits turnedA = kNeighbours[a] & other;
    const Bits turnedB = kNeighbours[b] & other;
    const int first = 2 * (turned(other, a) - turned(own | bitAt(a) | turnedA, b));
    const int second = 2 * (turned(other, b) - turned(own | bitAt(b) | turnedB, a));
    return lead + std::max(first, second);
}

int EndgameSolver::lastThree(Bits own, Bits other, int lead, Bits empties, int alpha, int beta) noexcept {
    std::array<int, 3> cells{};
    int n = 0;
    forEachBit(empties, [&](int b) { cells[n++] = b; });
    int best = -1000;
    for (int m = 0; m < 3; ++m) {
        const int b = cells[m];
        const Bits turnedNow = kNeighbours[b] & other;
        const int after = lead + 1 + 2 * turned(other, b);
        const int score = -lastTwo(other & ~turnedNow, own | bitAt(b) | turnedNow, -after, cells[(m + 1) % 3],
                                   cells[(m + 2) % 3]);
        best = std::max(best, score);
        if (best >= beta) {
            break;
        }
        alpha = std::max(alpha, best);
    }
    return best;
}

int EndgameSolver::lastFour(Bits own, Bits other, int lead, Bits empties, int alpha, int beta) noexcept {
    if (loneCells(empties) == empties) {
        return loneCellsValue(own, other, lead);
    }
    std::array<OrderedMove, 4> moves{};
    int n = 0;
    forEachBit(empties, [&](int b) { moves[n++] = OrderedMove{b, turned(other, b)}; });
    // Most turned first: a sorting network for four.
    const auto order = [&](int i, int j) {
        if (moves[j].key > moves[i].key) {
            std::swap(moves[i], moves[j]);
        }
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
    int best = -1000;
    for (const OrderedMove& move : moves) {
        const int b = move.bit;
        const Bits turnedNow = kNeighbours[b] & other;
        const int after = lead + 1 + 2 * move.key;
        const int score = -lastThree(other & ~turnedNow, own | bitAt(b) | turnedNow, -after,
                                     empties & ~bitAt(b), -beta, -std::max(alpha, best));
        best = std::max(best, score);
        if (best >= beta) {
            break;
        }
    }
    return best;
}

int EndgameSolver::search(Bits own, Bits other, int lead, std::uint64_t hash, int colour, int empties,
                          int alpha, int beta) {
    if (control_.visit()) {
        return 0;
    }
    const Bits open = kAllCells & ~(own | other);
    if (empties == 1) {
        return lead + 1 + 2 * turned(other, lowestBit(open));
    }
    if (empties == 2) {
        const int a = lowestBit(open);
        return lastTwo(own, other, lead, a, lowestBit(open & (open - 1)));
    }
    if (empties == 3) {
        return lastThree(own, other, lead, open, alpha, beta);
    }
    if (empties == 4) {
        return lastFour(own, other, lead, open, alpha, beta);
    }
    const Bits lone = loneCells(open);
    if (lone == open) {
        return loneCellsValue(own, other, lead);
    }
    // Of the lone cells only the worthiest need be tried (any one of equal worth).
    Bits candidates = open & ~lone;
    for (const Bits worth : kByWorth) {
        if ((lone & worth) != 0) {
            candidates |= bitAt(lowestBit(lone & worth));
            break;
        }
    }

    // Spiders with no empty neighbour keep their colour to the end: bounds on the final lead.
    const Bits settled = ~dilate(open);
    const int most = kBitCount - 2 * popcount(other & settled);
    if (most <= alpha) {
        return most;
    }
    const int least = 2 * popcount(own & settled) - kBitCount;
    if (least >= beta) {
        return least;
    }

    const int alphaIn = alpha;
    int tableMove = -1;
    const bool stored = empties >= 5;
    if (stored) {
        if (const TranspositionTable::Entry* entry = table_.find(hash)) {
            tableMove = entry->move;
            if (entry->depth == kSolvedDepth) {
                const int score = entry->score / kPointsPerSpider;
                if (TranspositionTable::settles(entry->bound, score, alpha, beta)) {
                    return score;
                }
            }
        }
    }

    std::array<OrderedMove, kBitCount> moves;
    int count = 0;
    if (empties >= kReplyFrom) {
        // What the move turns, less the most the other side can turn in reply; first the moves into an odd
        // number of interacting empty cells, where the side that starts also ends.
        const Bits odd = oddRegions(open);
        // The other side's replies change only within two steps of the move; elsewhere they are what they
        // are now.
        const NeighbourCounts replies = neighbourCounts(own);
        forEachBit(candidates, [&](int b) {
            const Bits turnedNow = kNeighbours[b] & other;
            const Bits ownAfter = own | bitAt(b) | turnedNow;
            const Bits near = open & kTwoSteps[b];
            int reply = replies.maxOver(open & ~near & ~bitAt(b));
            forEachBit(near, [&](int e) { reply = std::max(reply, turned(ownAfter, e)); });
            const int parity = (odd & bitAt(b)) != 0 ? kParityBonus : 0;
            moves[count++] = OrderedMove{b, b == tableMove ? 1000 : turned(other, b) - reply + parity};
        });
    } else {
        forEachBit(candidates, [&](int b) {
            moves[count++] = OrderedMove{b, b == tableMove ? 1000 : turned(other, b)};
        });
    }

    int best = -1000;
    int bestMove = -1;
    for (int n = 0; n < count; ++n) {
        bringBestTo(moves, n, count);
        const int b = moves[n].bit;
        const Bits turnedNow = kNeighbours[b] & other;
        const Bits childOwn = other & ~turnedNow;
        const Bits childOther = own | bitAt(b) | turnedNow;
        const int childLead = -(lead + 1 + 2 * turned(other, b));
        const std::uint64_t childHash = zobrist::hashAfter(hash, colour, b, turnedNow);
        int score;
        if (n == 0) {
            score =
                -search(childOwn, childOther, childLead, childHash, colour ^ 1, empties - 1, -beta, -alpha);
        } else {
            score = -search(childOwn, childOther, childLead, childHash, colour ^ 1, empties - 1, -alpha - 1,
                            -alpha);
            if (score > alpha && score < beta && !control_.aborted()) {
                score = -search(childOwn, childOther, childLead, childHash, colour ^ 1, empties - 1, -beta,
                                -alpha);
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
    if (stored) {
        const auto bound = TranspositionTable::boundOf(best, alphaIn, beta);
        // A move that failed low is no better than the rest: the entry keeps the move it had.
        table_.store(hash, best * kPointsPerSpider, bound == TranspositionTable::Bound::Upper ? -1 : bestMove,
                     kSolvedDepth, bound);
    }
    return best;
}

}  // namespace baseline
