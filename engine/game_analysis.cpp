// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The analysis of a whole game: the workers, the order they take the positions in, and the figures per move.
#include "engine/game_analysis.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>

#include "engine/bitboard.h"

namespace engine {

namespace {

// About how many nodes a position takes: the node budget above `solveFrom`; below it an exact solution,
// about 43,000 nodes at 16 empty cells and half as many for each cell fewer (bench/engine/endgame_compare).
double costOf(const Position& position, const AnalysisOptions& options) {
    const int empties = position.emptyCount();
    if (empties == 0) {
        return 0.0;
    }
    if (empties > options.solveFrom) {
        return static_cast<double>(options.nodes);
    }
    // Each cell more doubles the figure: 172,000 at 18 empty cells, 10,750 at 14. It serves to
    // order the work, so a rough estimate will do.
    return std::ldexp(43'000.0, empties - 16);
}

}  // namespace

// Workers take positions from a shared counter and write each result at the position's own index,
// so the order of the work doesn't show in the result. After a cancel, positions without a value
// keep their default entry.
std::vector<PositionValue> analyseGame(const std::vector<Position>& positions,
                                       const AnalysisOptions& options) {
    std::vector<PositionValue> values(positions.size());
    if (positions.empty()) {
        return values;
    }
    std::vector<double> costs(positions.size());
    std::transform(positions.begin(), positions.end(), costs.begin(),
                   [&](const Position& position) { return costOf(position, options); });
    // The dearest positions go first, so that a long solution doesn't start last and run on while
    // the other workers idle. Equal costs keep the order of the game.
    std::vector<std::size_t> order(positions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });

    Budget budget;
    // At least one node, since `Engine::search` takes a budget without nodes, time or depth as
    // none given and puts the Hard level's in its place.
    budget.nodes = std::max<std::uint64_t>(options.nodes, 1);
    budget.solveFrom = options.solveFrom;
    budget.cancel = options.cancel;
    const auto cancelled = [&] {
        return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
    };

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;  // guards `finished`, `error` and the progress calls
    std::size_t finished = 0;
    std::exception_ptr error;

    const auto work = [&] {
        try {
            // An engine runs one search at a time, so each worker has its own. It is made inside
            // the try block because an exception leaving a thread would end the program.
            Engine engine(kAnalysisTables);
            while (!cancelled() && !failed.load(std::memory_order_relaxed)) {
                // The atomic increment hands each place in the order to one worker. Relaxed is
                // enough, as the order and the positions are complete before the workers start.
                const std::size_t n = next.fetch_add(1, std::memory_order_relaxed);
                if (n >= order.size()) {
                    return;
                }
                const std::size_t index = order[n];
                const SearchResult result = engine.search(positions[index], budget);
                // A search the cancel cut short is no value; an exact one was never cut short.
                if (!result.exact && cancelled()) {
                    return;
                }
                // No lock is needed for this write: no two workers share an index, and the vector
                // doesn't change size.
                PositionValue& value = values[index];
                value = PositionValue{true, result.score, result.move, result.exact, result.nodes};
                // Progress runs under the lock, so calls come one at a time with `finished` rising
                // by one, and a slow callback holds up the other workers. If it throws, the lock
                // is released before the handler below takes it again.
                std::lock_guard lock(mutex);
                ++finished;
                if (options.progress) {
                    options.progress(index, value, finished);
                }
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            // The first exception is kept for the caller; the flag stops the other workers once
            // their current search ends.
            if (!error) {
                error = std::current_exception();
            }
            failed.store(true, std::memory_order_relaxed);
        }
    };

    const auto wanted = static_cast<std::size_t>(std::max(options.threads, 1));
    std::vector<std::thread> workers;
    // Reserving before the first thread starts means that adding workers doesn't reallocate the
    // vector. There are no more workers than positions: 8 threads for 3 positions make 3.
    workers.reserve(std::min(wanted, positions.size()));
    for (std::size_t n = 0; n < std::min(wanted, positions.size()); ++n) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            // As many workers as the system gives; with none, the calling thread works alone.
            break;
        }
    }
    if (workers.empty()) {
        work();
    }
    // The workers use this function's locals, so all must end before it returns or throws. After
    // the joins, `error` and `values` can be read without the lock.
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return values;
}

std::vector<MoveFigures> moveFigures(const std::vector<Position>& positions,
                                     const std::vector<PositionValue>& values) {
    std::vector<MoveFigures> figures;
    // Each pair of neighbouring positions gives one entry, so figure k belongs to the move from
    // position k. Writing the bound as k + 1 keeps an empty list from wrapping below zero.
    for (std::size_t k = 0; k + 1 < positions.size(); ++k) {
        const Position& before = positions[k];
        const Position& after = positions[k + 1];
        MoveFigures move;
        move.mover = before.sideToMove();
        const Bits filled = before.empties() & ~after.empties();
        // The pair counts as a move if one cell was filled and playing it gives exactly the later
        // position. Otherwise the entry keeps its defaults, apart from the mover.
        if (popcount(filled) == 1 && after == before.played(cellOf(lowestBit(filled)))) {
            move.move = cellOf(lowestBit(filled));
            const bool valued = k + 1 < values.size() && values[k].done && values[k + 1].done;
            if (valued) {
                const PositionValue& from = values[k];
                const PositionValue& to = values[k + 1];
                move.known = true;
                move.bestMove = from.bestMove;
                move.bestValue = from.value;
                // A value is for the side to move, which is the opponent after the move: its 6 is
                // the mover's -6.
                move.valueAfter = -to.value;
                move.yellowAfter = move.mover == game::Side::Yellow ? move.valueAfter : -move.valueAfter;
                // The two values come from separate searches and may disagree when estimated. The
                // best move therefore costs 0 outright, and a move that looks better than the best
                // is held at 0: best 4 and after 7 cost 0, best 4 and after -2 cost 6.
                move.cost = move.move == from.bestMove ? 0 : std::max(0, move.bestValue - move.valueAfter);
                move.exact = from.exact && to.exact;
                move.afterExact = to.exact;
            }
        }
        figures.push_back(move);
    }
    return figures;
}

}  // namespace engine
