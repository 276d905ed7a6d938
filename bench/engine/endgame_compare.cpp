// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The exact endgame solver against the one it replaced, on the same positions: time per solution by
// number of empty cells (median, 90th percentile, worst), nodes, and a check that both give every value.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "baseline_endgame_solver.h"
#include "bench_positions.h"
#include "engine/endgame_solver.h"
#include "engine/endgame_table.h"
#include "engine/engine.h"
#include "engine/position.h"
#include "engine/search_control.h"
#include "engine/transposition_table.h"
#include "engine/zobrist.h"

namespace {

// Plays a set of seeded games once, then walks through the sizes from the smallest number of empty
// cells to the largest and solves one position of each game with both solvers. solveNew and
// solveOld return a Timed, a Column per solver gathers these for one size, and percentile turns
// the Column into the printed row. Each solver has a table of its own that lives for the whole
// run, so neither finds entries the other left. The values are compared pair by pair, and the
// number of mismatches decides the exit code.
double cpuMs() {
    timespec now{};
    // This clock advances while the calling thread runs, so time lost to other processes stays out
    // of the figure, and so would work done on another thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Picks the value nearest the wanted rank, without interpolating. With 40 values the median is at
// 0.5 * 39 + 0.5 = 20, the 21st smallest, and share 0.9 gives 35.6, cut to index 35. The vector is
// taken by value, so sorting leaves the caller's order alone.
double percentile(std::vector<double> values, double share) {
    // The earlier solver's column is empty under --new-only and prints as zeros; without this
    // test, size() - 1 would wrap round to a huge number.
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

struct Timed {
    int value = 0;
    double ms = 0;
    std::uint64_t nodes = 0;
};

// Times and nodes are kept apart and ranked apart, so the median time and the median node count of
// a row may belong to different positions.
struct Column {
    std::vector<double> ms;
    std::vector<double> nodes;
    void add(const Timed& t) {
        ms.push_back(t.ms);
        nodes.push_back(static_cast<double>(t.nodes));
    }
};

// Each solver gets the table the engine gives it (the earlier one the 16 MiB transposition table, the new
// one its 2 MiB endgame table), emptied before each solution, and no limit.
engine::Budget unlimited() {
    engine::Budget budget;
    // About 1.15e18 nodes: at a billion a second this would last some 36 years, so it does not end
    // a solution early.
    budget.nodes = 1ULL << 60;
    return budget;
}

Timed solveOld(engine::TranspositionTable& table, const engine::Position& position) {
    // Done before the clock starts, so that preparing the table is not charged to the solver.
    table.newSearch();
    engine::SearchControl control(unlimited());
    baseline::EndgameSolver solver(table, control);
    const int colour = position.sideToMove() == game::Side::Yellow ? 0 : 1;
    const double start = cpuMs();
    Timed timed;
    // The window reaches one past kBitCount on both sides. A lead of exactly kBitCount still lies
    // strictly inside it, so solve returns the value itself and not a bound, which the comparison
    // in main depends on. The hash is computed as an argument and so falls within the timed span.
    timed.value = solver.solve(position.own(), position.other(), engine::zobrist::hashOf(position), colour,
                               -engine::kBitCount - 1, engine::kBitCount + 1);
    timed.ms = cpuMs() - start;
    timed.nodes = control.nodes();
    return timed;
}

// Mirrors solveOld, with the same window and the same clock, but this solver takes neither hash
// nor colour.
Timed solveNew(engine::EndgameTable& table, const engine::Position& position) {
    table.newSearch();
    engine::SearchControl control(unlimited());
    engine::EndgameSolver solver(table, control);
    const double start = cpuMs();
    Timed timed;
    timed.value =
        solver.solve(position.own(), position.other(), -engine::kBitCount - 1, engine::kBitCount + 1);
    timed.ms = cpuMs() - start;
    timed.nodes = control.nodes();
    return timed;
}

}  // namespace

int main(int argc, char** argv) {
    int samples = 40;
    int minEmpties = 12;
    int maxEmpties = 17;
    bool old = true;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        // A missing value becomes -1 and text that is no number becomes 0; both fail the tests
        // below and lead to the usage message.
        const int value = a + 1 < argc ? std::atoi(argv[a + 1]) : -1;
        if (arg == "--new-only") {
            old = false;
            // Skips the extra step at the end of the loop, since this option has no value to pass
            // over.
            continue;
        }
        if (arg == "--samples" && value >= 1) {
            samples = value;
        } else if (arg == "--min-empties" && value >= 1) {
            minEmpties = std::min(value, 30);
        } else if (arg == "--max-empties" && value >= 1) {
            maxEmpties = std::min(value, 30);
        } else {
            std::fprintf(
                stderr,
                "usage: endgame_compare [--samples K] [--min-empties E] [--max-empties E] [--new-only]\n"
                "Solves K positions per number of empty cells (from seeded games of plain searchers)\n"
                "with the earlier solver and the engine's, on this thread: run it on one core\n"
                "(taskset -c N). Exits with 1 when the two disagree on any value.\n");
            // Differs from the 1 that reports a mismatch, so a script can tell bad arguments from
            // disagreeing solvers.
            return 2;
        }
        ++a;
    }
    // Line buffering shows each row as soon as it is done, even through a pipe; it has to be set
    // before the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::vector<engine::Position>> games;
    for (int s = 0; s < samples; ++s) {
        games.push_back(bench::plainGame(s));
    }
    const engine::TableSizes sizes;
    engine::TranspositionTable table(sizes.transpositions);
    engine::EndgameTable endgameTable(sizes.endgame);
    std::printf(
        "%d positions per size, cpu ms per solution (median / 90th percentile / worst), median nodes\n",
        samples);
    std::printf(
        "  empties | earlier: median    p90  worst     nodes | engine: median    p90  worst     nodes | "
        "speed-up (median) | mismatches\n");
    int mismatches = 0;
    for (int empties = minEmpties; empties <= maxEmpties; ++empties) {
        Column before;
        Column after;
        int wrong = 0;
        for (int s = 0; s < samples; ++s) {
            // plainGame stores a position before each move, so the last entry has one empty cell
            // and the entry 12 from the end has 12. Each row therefore draws on the same games at
            // another stage.
            const engine::Position& position = games[s][games[s].size() - static_cast<std::size_t>(empties)];
            const Timed now = solveNew(endgameTable, position);
            after.add(now);
            if (old) {
                const Timed then = solveOld(table, position);
                before.add(then);
                wrong += then.value != now.value ? 1 : 0;
            }
        }
        mismatches += wrong;
        // The ratio of the two medians, not the median of the ratios: 12 ms against 3 ms gives
        // 4.00.
        const double speedUp = old ? percentile(before.ms, 0.5) / percentile(after.ms, 0.5) : 0.0;
        std::printf("  %7d | %15.2f %6.1f %6.1f %9.0f | %14.2f %6.1f %6.1f %9.0f | %17.2f | %d\n", empties,
                    percentile(before.ms, 0.5), percentile(before.ms, 0.9), percentile(before.ms, 1.0),
                    percentile(before.nodes, 0.5), percentile(after.ms, 0.5), percentile(after.ms, 0.9),
                    percentile(after.ms, 1.0), percentile(after.nodes, 0.5), speedUp, wrong);
    }
    return mismatches == 0 ? 0 : 1;
}
