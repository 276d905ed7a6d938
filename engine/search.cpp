// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Principal-variation search with iterative deepening, the transposition table and move ordering.
#include "engine/search.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/zobrist.h"

namespace engine {

namespace {

constexpr int kInfinity = 30000;
// The stop flags and the clock are read once every this many nodes: well under a millisecond of search.
constexpr std::uint64_t kPollInterval = 256;

struct Move {
    int bit;
    int key;
};

}  // namespace

Search::Search(TranspositionTable& table, const EvalWeights& weights, const Budget& budget,
               const std::atomic<bool>& stop)
    : table_(table),
      weights_(weights),
      stop_(stop),
      cancel_(budget.cancel),
      nodeLimit_(budget.nodes != 0 ? budget.nodes : std::numeric_limits<std::uint64_t>::max()),
      timed_(budget.time.count() > 0),
      deadline_(timed_ ? std::chrono::steady_clock::now() + budget.time
                       : std::chrono::steady_clock::time_point{}),
      maxDepth_(budget.depth > 0 ? std::min(budget.depth, kBitCount) : kBitCount) {
    for (auto& pair : killers_) {
        pair = {-1, -1};
    }
}

bool Search::outOfBudget() noexcept {
    if (aborted_) {
        return true;
    }
    if (nodes_ >= nodeLimit_) {
        aborted_ = true;
    } else if (nodes_ >= nextPoll_) {
        nextPoll_ = nodes_ + kPollInterval;
        if (stop_.load(std::memory_order_relaxed) ||
            (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
            (timed_ && std::chrono::steady_clock::now() >= deadline_)) {
            aborted_ = true;
        }
    }
    return aborted_;
}

std::uint64_t Search::childHash(std::uint64_t hash, int bit, Bits turned, int ply) const noexcept {
    return zobrist::hashAfter(hash, (rootColour_ + ply) & 1, bit, turned);
}

int Search::pvs(Bits own, Bits other, std::uint64_t hash, int depth, int alpha, int beta, int ply) {
    ++nodes_;
    if (outOfBudget()) {
        return 0;
    }
    const Bits empties = kAllCells & ~(own | other);
    if (empties == 0 || depth <= 0) {
        return evaluate(own, other, weights_);
    }

    const int alphaIn = alpha;
    int tableMove = -1;
    if (const TranspositionTable::Entry* entry = table_.find(hash)) {
        tableMove = entry->move;
        if (entry->depth >= depth) {
            const int score = entry->score;
            if (entry->bound == TranspositionTable::Bound::Exact ||
                (entry->bound == TranspositionTable::Bound::Lower && score >= beta) ||
                (entry->bound == TranspositionTable::Bound::Upper && score <= alpha)) {
                return score;
            }
        }
    }

    std::array<Move, kBitCount> moves;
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
        moves[count++] = Move{b, key};
    });

    int best = -kInfinity;
    int bestMove = -1;
    for (int n = 0; n < count; ++n) {
        // Selection sort: a cut-off usually comes after the first few moves.
        int pick = n;
        for (int m = n + 1; m < count; ++m) {
            if (moves[m].key > moves[pick].key) {
                pick = m;
            }
        }
        std::swap(moves[n], moves[pick]);
        const int b = moves[n].bit;
        const Bits turned = kNeighbours[b] & other;
        const Bits childOwn = other & ~turned;
        const Bits childOther = own | bitAt(b) | turned;
        const std::uint64_t next = childHash(hash, b, turned, ply);
        int score;
        if (n == 0) {
            score = -pvs(childOwn, childOther, next, depth - 1, -beta, -alpha, ply + 1);
        } else {
            score = -pvs(childOwn, childOther, next, depth - 1, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && score < beta && !aborted_) {
                score = -pvs(childOwn, childOther, next, depth - 1, -beta, -alpha, ply + 1);
            }
        }
        if (aborted_) {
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

    const auto bound = best >= beta     ? TranspositionTable::Bound::Lower
                       : best > alphaIn ? TranspositionTable::Bound::Exact
                                        : TranspositionTable::Bound::Upper;
    table_.store(hash, best, bestMove, depth, bound);
    return best;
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

    for (int depth = 1; depth <= std::min(maxDepth_, emptyCount); ++depth) {
        int alpha = -kInfinity;
        int iterationBest = -1;
        for (std::size_t n = 0; n < rootMoves.size(); ++n) {
            RootMove& move = rootMoves[n];
            const int b = move.bit;
            const Bits turned = kNeighbours[b] & other;
            const Bits childOwn = other & ~turned;
            const Bits childOther = own | bitAt(b) | turned;
            const std::uint64_t next = childHash(hash, b, turned, 0);
            ++nodes_;
            int score;
            if (n == 0) {
                score = -pvs(childOwn, childOther, next, depth - 1, -kInfinity, kInfinity, 1);
            } else {
                score = -pvs(childOwn, childOther, next, depth - 1, -alpha - 1, -alpha, 1);
                if (score > alpha && !aborted_) {
                    score = -pvs(childOwn, childOther, next, depth - 1, -kInfinity, -alpha, 1);
                }
            }
            if (aborted_) {
                break;
            }
            move.score = score;
            if (score > alpha) {
                alpha = score;
                iterationBest = static_cast<int>(n);
            } else {
                // Below the best: the score is only a bound; keep it below the best for the ordering.
                move.score = std::min(score, alpha - 1);
            }
        }
        if (iterationBest >= 0) {
            // A move searched to the end of this iteration's depth beat the others searched so far.
            bestBit = rootMoves[iterationBest].bit;
            bestScore = rootMoves[iterationBest].score;
        }
        if (aborted_) {
            break;
        }
        result.depth = depth;
        std::stable_sort(rootMoves.begin(), rootMoves.end(),
                         [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
        if (depth >= emptyCount) {
            result.exact = true;
            break;
        }
    }

    result.move = cellOf(bestBit);
    result.score = bestScore / kPointsPerSpider;
    result.nodes = nodes_;
    return result;
}

std::vector<Search::RootMove> Search::scoreAll(const Position& position, int depth) {
    std::vector<RootMove> scores;
    const Bits own = position.own();
    const Bits other = position.other();
    rootColour_ = position.sideToMove() == game::Side::Yellow ? 0 : 1;
    const std::uint64_t hash = zobrist::hashOf(position);
    forEachBit(position.empties(), [&](int b) {
        if (aborted_) {
            return;
        }
        const Bits turned = kNeighbours[b] & other;
        const int score = -pvs(other & ~turned, own | bitAt(b) | turned, childHash(hash, b, turned, 0),
                               depth - 1, -kInfinity, kInfinity, 1);
        if (!aborted_) {
            scores.push_back({b, score});
        }
    });
    return scores;
}

}  // namespace engine
