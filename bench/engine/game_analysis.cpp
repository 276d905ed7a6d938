// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The analysis of a whole game at Hard's strength: wall time for a number of threads (run it on as many
// cores, taskset -c 0-3 for four), how soon a cancel ends it, and a check that the analysis workers' small
// tables give the values and moves the window's engine gives.
#include "engine/game_analysis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/position.h"
#include "match_player.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds one game from a seed, analyses all its positions several times over and reports the
// spread of the times. The runs have to agree in every result before anything is summed up,
// because the summary and the later check use the values of the last run as valid for all. A
// cancel is then timed on a second, far longer analysis of the same positions. With the check
// switched on, a single engine searches the positions again one by one, and the exit code tells
// whether it agreed.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A game from four random moves, Hard at its node budget (Yellow) against Medium, every position from the
// empty board to the full one.
std::vector<engine::Position> seededGame(std::uint32_t seed) {
    auto random = *MatchPlayer::fromName("random");
    auto hard = *MatchPlayer::fromName("hard@300000");
    auto medium = *MatchPlayer::fromName("medium");
    std::vector<engine::Position> positions{engine::Position()};
    for (std::uint32_t move = 0; !positions.back().isFull(); ++move) {
        // This reference ends its use before push_back can move the vector's storage: the new
        // position is a finished temporary by the time it is appended.
        const engine::Position& position = positions.back();
        MatchPlayer& mover = move < 4 ? random : position.sideToMove() == game::Side::Yellow ? hard : medium;
        // Gives each move its own seed, as long as a game stays below 1000 moves: game 1 uses
        // 1000, 1001 and so on, game 2 starts at 2000.
        positions.push_back(position.played(mover.choose(position, seed * 1000 + move)));
    }
    return positions;
}

}  // namespace

int main(int argc, char** argv) {
    // hardware_concurrency may return 0 when the count is unknown; the subtraction is done on a
    // signed int, so that gives -1 and then 1 thread. Eight cores give 7.
    int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    int runs = 3;
    std::uint32_t seed = 1;
    bool check = false;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        const int value = a + 1 < argc ? std::atoi(argv[a + 1]) : -1;
        if (arg == "--check") {
            check = true;
            continue;
        }
        if (arg == "--threads" && value >= 1) {
            threads = value;
        } else if (arg == "--runs" && value >= 1) {
            runs = value;
        } else if (arg == "--seed" && value >= 0) {
            seed = static_cast<std::uint32_t>(value);
        } else {
            std::fprintf(
                stderr,
                "usage: game_analysis [--threads N] [--runs R] [--seed S] [--check]\n"
                "Analyses every position of a seeded game (Hard against Medium) R times on N threads\n"
                "(default: all cores but one) and prints the wall times, then times a cancel. With\n"
                "--check, also compares every value with a search by an engine of the window's table\n"
                "sizes. Run it on N cores: taskset -c 0-3 game_analysis --threads 4.\n");
            return 2;
        }
        ++a;
    }
    // Each line appears as it is finished, also when the output goes to a file; this has to come
    // before the first print.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<engine::Position> positions = seededGame(seed);
    engine::AnalysisOptions options;
    options.threads = threads;

    std::vector<double> times;
    std::vector<engine::PositionValue> values;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        std::vector<engine::PositionValue> now = engine::analyseGame(positions, options);
        times.push_back(msSince(start));
        // The first run has nothing to be compared with. Each later one is compared with the run
        // before it, and as that one matched its own predecessor, a pass means agreement with run
        // 1. Node counts are included, so a result that depends on how the threads happened to
        // share the work shows up here. std::equal takes its length from `now`, so `values` must
        // be at least as long.
        if (run > 0 && !std::equal(now.begin(), now.end(), values.begin(), [](const auto& a, const auto& b) {
                return a.value == b.value && a.bestMove == b.bestMove && a.exact == b.exact &&
                       a.nodes == b.nodes;
            })) {
            std::printf("run %d gave other values than run 1\n", run + 1);
            return 1;
        }
        values = std::move(now);
    }
    // Sorted so that the best is in front and the worst at the back. The middle index is 1 for
    // three runs and 2 for four, the upper of the two middle values.
    std::sort(times.begin(), times.end());
    std::uint64_t nodes = 0;
    int exact = 0;
    std::uint64_t checksum = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        nodes += values[k].nodes;
        exact += values[k].exact ? 1 : 0;
        // Multiplying by 31 at each step makes the order count. A value of 3 with move 20 gives
        // 323; a value of -2 with move 5 then adds -197, so the sum is 323 * 31 - 197 = 9816.
        // Negative terms wrap round in unsigned arithmetic, which is well defined.
        checksum = checksum * 31 + static_cast<std::uint64_t>(values[k].value * 101 + values[k].bestMove);
    }
    std::printf("game seed %u: %zu positions (%d solved exactly), %llu nodes, values checksum %016llx\n",
                seed, positions.size(), exact, static_cast<unsigned long long>(nodes),
                static_cast<unsigned long long>(checksum));
    std::printf("%d threads: wall ms per analysis over %d runs: best %.0f, median %.0f, worst %.0f\n",
                threads, runs, times.front(), times[times.size() / 2], times.back());

    // A cancel in the middle of an analysis that would take hours.
    {
        // Declared before the future on purpose: locals are destroyed in reverse order, and the
        // future of std::async waits for its task, so the flag and the options outlive the
        // analysis that refers to them.
        std::atomic<bool> cancel{false};
        engine::AnalysisOptions endless = options;
        endless.nodes = 1ULL << 40;
        endless.cancel = &cancel;
        // The launch policy matters: by default the call may be put off until get(), and the
        // analysis would then start after the flag was set.
        std::future<std::vector<engine::PositionValue>> analysis =
            std::async(std::launch::async, [&] { return engine::analyseGame(positions, endless); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Taken before the flag is set, so the latency covers everything from the request to the
        // moment get() hands over the result.
        const Clock::time_point cancelled = Clock::now();
        cancel.store(true);
        const std::vector<engine::PositionValue> partial = analysis.get();
        const double latency = msSince(cancelled);
        // Counts the positions marked as done by the time the analysis returned.
        const auto done = std::count_if(partial.begin(), partial.end(), [](const auto& v) { return v.done; });
        std::printf(
            "cancel after 300 ms: returned %.2f ms after the flag was set, %lld of %zu positions done\n",
            latency, static_cast<long long>(done), partial.size());
    }

    if (check) {
        // The values, moves and exactness must agree, and the node counts of the searches; an exact solution
        // may take a few more nodes with the smaller endgame table.
        engine::Engine window;
        engine::Budget budget = engine::defaultBudget(engine::Level::Hard);
        // For a repeatable comparison the end of a search must depend on nodes and not on the
        // clock, or a slower machine could give other moves.
        budget.time = std::chrono::milliseconds(0);
        int differ = 0;
        int solvedNodesDiffer = 0;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const engine::SearchResult result = window.search(positions[k], budget);
            const bool same = result.score == values[k].value && result.move == values[k].bestMove &&
                              result.exact == values[k].exact &&
                              (result.exact || result.nodes == values[k].nodes);
            differ += same ? 0 : 1;
            // Positions that agree yet differ in nodes are exact ones, because `same` requires
            // equal nodes for the others.
            solvedNodesDiffer += same && result.nodes != values[k].nodes ? 1 : 0;
            // Also prints the positions that differ in nodes alone, so there can be more lines
            // than the first number of the summary.
            if (!same || result.nodes != values[k].nodes) {
                std::printf("position %zu: window engine %d %d %s %llu, analysis %d %d %s %llu\n", k,
                            result.score, result.move, result.exact ? "exact" : "estimate",
                            static_cast<unsigned long long>(result.nodes), values[k].value,
                            values[k].bestMove, values[k].exact ? "exact" : "estimate",
                            static_cast<unsigned long long>(values[k].nodes));
            }
        }
        std::printf(
            "check against the window's table sizes: %d of %zu positions differ; %d exact solutions took "
            "other node counts\n",
            differ, positions.size(), solvedNodesDiffer);
        // Other node counts for exact solutions are reported but do not make the program fail.
        return differ == 0 ? 0 : 1;
    }
    return 0;
}
