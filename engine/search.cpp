// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Principal-variation search with iterative deepening, the transposition table and move ordering.
#include "engine/search.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/move_order.h"
#include "engine/zobrist.h"

namespace engine {

namespace {

constexpr int kInfinity = 30000;
// Iterations before the jump to the exact solution, for a fallback move and the root moves' order.
constexpr int kDepthBeforeSolving = 4;

// Division rounding towards minus and plus infinity, for windows in points turned into spiders.
int floorDivide(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int ceilDivide(int a, int b) {
    return -floorDivide(-a, b);
}

}  // namespace

Search::Search(TranspositionTable& table, EndgameTable& endgameTable, const EvalWeights& weights,
               const Budget& budget)
    : table_(table),
      weights_(weights),
      control_(budget),
      solver_(endgameTable, control_),
      maxDepth_(budget.depth > 0 ? std::min(budget.depth, kBitCount) : kBitCount),
      solveFrom_(budget.solveFrom) {
    for (auto& pair : killers_) {
        pair = {-1, -1};
    }
}

int Search::solved(Bits own, Bits other, int alpha, int beta) {
    const int spiders =
        solver_.solve(own, other, floorDivide(alpha, kPointsPerSpider), ceilDivide(beta, kPointsPerSpider));
    return kPointsPerSpider * spiders;
}

// The last ply before the evaluation: every move's resulting position evaluated, no table, no ordering.
int Search::frontier(Bits own, Bits other, int beta) {
    const Bits empties = kAllCells & ~(own | other);
    int best = -kInfinity;
    Bits remaining = empties;
    while (remaining != 0) {
        const int b = lowestBit(remaining);
        remaining &= remaining - 1;
        if (control_.visit()) {
            return 0;
        }
        const Bits turned = kNeighbours[b] & other;
        const int score = -evaluate(other & ~turned, own | bitAt(b) | turned, weights_);
        if (score > best) {
            best = score;
            if (best >= beta) {
                break;
            }
        }
    }
    return best;
}

int Search::pvs(Bits own, Bits other, std::uint64_t hash, int depth, int alpha, int beta, int ply) {
    if (control_.visit()) {
        return 0;
    }
    const Bits empties = kAllCells & ~(own | other);
    const int emptyCount = popcount(empties);
    if (depth >= emptyCount) {
        return solved(own, other, alpha, beta);
    }
    if (depth <= 0) {
        return evaluate(own, other, weights_);
    }
    if (depth == 1) {
        return frontier(own, other, beta);
    }

    const int alphaIn = alpha;
    int tableMove = -1;
    if (const TranspositionTable::Entry* entry = table_.find(hash)) {
        tableMove = entry->move;
        if (entry->depth >= depth && TranspositionTable::settles(entry->bound, entry->score, alpha, beta)) {
            return entry->score;
        }
    }

    std::array<OrderedMove, kBitCount> moves;
    int count = 0;
    const std::array<std::int8_t, 2>& killers = killers_[ply];
    forEachBit(empties, [&](int b) {
        int key = 4 * popcount(kNeighbours[b] & other);
        if (b == tableMove) {
            key += 1000;
        } else if (b == killers[0]) {
            key += 2;
        } else if (b == killers[1]) {
            key += 1;
        }
        moves[count++] = OrderedMove{b, key};
    });

    int best = -kInfinity;
    int bestMove = -1;
    for (int n = 0; n < count; ++n) {
        bringBestTo(moves, n, count);
        const int b = moves[n].bit;
        const Bits turned = kNeighbours[b] & other;
        const Bits childOwn = other & ~turned;
        const Bits childOther = own | bitAt(b) | turned;
        const std::uint64_t next = zobrist::hashAfter(hash, colourAt(ply), b, turned);
        int score;
        if (n == 0) {
            score = -pvs(childOwn, childOther, next, depth - 1, -beta, -alpha, ply + 1);
        } else {
            score = -pvs(childOwn, childOther, next, depth - 1, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && score < beta && !control_.aborted()) {
                score = -pvs(childOwn, childOther, next, depth - 1, -beta, -alpha, ply + 1);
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
                    if (killers_[ply][0] != b) {
                        killers_[ply][1] = killers_[ply][0];
                        killers_[ply][0] = static_cast<std::int8_t>(b);
                    }
                    break;
                }
            }
        }
    }

    table_.store(hash, best, bestMove, depth, TranspositionTable::boundOf(best, alphaIn, beta));
    return best;
}

int Search::searchRoot(Bits own, Bits other, std::uint64_t hash, int depth, int alpha, int beta,
                       std::vector<RootMove>& rootMoves, int& bestIndex) {
    int best = -kInfinity;
    for (std::size_t n = 0; n < rootMoves.size(); ++n) {
        RootMove& move = rootMoves[n];
        const int b = move.bit;
        const Bits turned = kNeighbours[b] & other;
        const Bits childOwn = other & ~turned;
        const Bits childOther = own | bitAt(b) | turned;
        const std::uint64_t next = zobrist::hashAfter(hash, rootColour_, b, turned);
        int score;
        if (n == 0) {
            score = -pvs(childOwn, childOther, next, depth - 1, -beta, -alpha, 1);
        } else {
            score = -pvs(childOwn, childOther, next, depth - 1, -alpha - 1, -alpha, 1);
            if (score > alpha && score < beta && !control_.aborted()) {
                score = -pvs(childOwn, childOther, next, depth - 1, -beta, -alpha, 1);
            }
        }
        if (control_.aborted()) {
            return best;
        }
        // Moves below the best keep a score below it (their true value is at most that), for the order.
        move.score = score > best ? score : std::min(score, best - 1);
        if (score > best) {
            best = score;
            bestIndex = static_cast<int>(n);
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    return best;
                }
            }
        }
    }
    return best;
}

bool Search::worthSolving(int emptyCount) const noexcept {
    if (emptyCount <= solveFrom_) {
        return true;
    }
    if (emptyCount > kSolveFrom) {
        return false;
    }
    // A solution is begun only when what is left of the budget is likely to be enough, by an estimate of
    // 24,000 nodes at 12 empty cells and 2.8 times as much for each cell more. The solver needs less than a
    // tenth of that (bench/engine/endgame_compare); the estimate stays as high so that a given node budget
    // plays as it always has.
    double estimate = 24'000.0;
    for (int n = 12; n < emptyCount; ++n) {
        estimate *= 2.8;
    }
    for (int n = emptyCount; n < 12; ++n) {
        estimate /= 2.8;
    }
    return estimate <= control_.nodesLeft(estimate);
}

SearchResult Search::run(const Position& position) {
    SearchResult result;
    const Bits own = position.own();
    const Bits other = position.other();
    const int emptyCount = position.emptyCount();
    rootColour_ = position.sideToMove() == game::Side::Yellow ? 0 : 1;
    const std::uint64_t hash = zobrist::hashOf(position);
    if (emptyCount == 0) {
        result.score = popcount(own) - popcount(other);
        result.exact = true;
        return result;
    }

    std::vector<RootMove> rootMoves;
    forEachBit(position.empties(), [&](int b) {
        rootMoves.push_back({b, popcount(kNeighbours[b] & other)});
    });
    std::stable_sort(rootMoves.begin(), rootMoves.end(),
                     [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
    // Until an iteration completes, the move that turns the most spiders stands in.
    int bestBit = rootMoves.front().bit;
    int bestScore = evaluate(own, other, weights_);

    const int lastDepth = std::min(maxDepth_, emptyCount);
    for (int depth = 1; depth <= lastDepth; ++depth) {
        if (depth > kDepthBeforeSolving && maxDepth_ >= emptyCount && depth < emptyCount &&
            worthSolving(emptyCount)) {
            depth = emptyCount;
        }
        // A full window: the scores of successive iterations differ too much for a narrow one to pay.
        int bestIndex = -1;
        const int score = searchRoot(own, other, hash, depth, -kInfinity, kInfinity, rootMoves, bestIndex);
        if (control_.aborted()) {
            // A move searched to this unfinished iteration's depth, and found better than the others searched
            // so far, outranks the last iteration's choice.
            if (bestIndex >= 0) {
                bestBit = rootMoves[bestIndex].bit;
                bestScore = rootMoves[bestIndex].score;
            }
            break;
        }
        std::stable_sort(rootMoves.begin(), rootMoves.end(),
                         [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
        bestBit = rootMoves.front().bit;
        bestScore = score;
        result.depth = depth;
        if (depth >= emptyCount) {
            result.exact = true;
            break;
        }
    }

    result.move = cellOf(bestBit);
    result.score = bestScore / kPointsPerSpider;
    result.nodes = control_.nodes();
    return result;
}

std::vector<Search::RootMove> Search::scoreAll(const Position& position, int depth) {
    std::vector<RootMove> scores;
    const Bits own = position.own();
    const Bits other = position.other();
    rootColour_ = position.sideToMove() == game::Side::Yellow ? 0 : 1;
    const std::uint64_t hash = zobrist::hashOf(position);
    forEachBit(position.empties(), [&](int b) {
        if (control_.aborted()) {
            return;
        }
        const Bits turned = kNeighbours[b] & other;
        const int score =
            -pvs(other & ~turned, own | bitAt(b) | turned, zobrist::hashAfter(hash, rootColour_, b, turned),
                 depth - 1, -kInfinity, kInfinity, 1);
        if (!control_.aborted()) {
            scores.push_back({b, score});
        }
    });
    return scores;
}

}  // namespace engine
