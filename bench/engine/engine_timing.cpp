// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The engine's speed: Hard's time per move at its default budget, nodes per second, and how many empty
// cells the exact endgame search solves within 100 ms. Positions come from seeded games.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench_positions.h"
#include "engine/engine.h"
#include "engine/position.h"
#include "match_player.h"

namespace {

// Wall-clock and processor time of one search, in milliseconds. On a busy machine the processor time is
// what the search itself cost; on an idle core (taskset -c N) the two agree.
class Stopwatch {
  public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(cpuNow()) {}
    double wallMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    }
    double cpuMs() const { return cpuNow() - cpu_; }

  private:
    static double cpuNow() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

struct Samples {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> nodes;
    double cpuTotal = 0;
    double nodeTotal = 0;

    void add(const Stopwatch& watch, std::uint64_t searched) {
        wall.push_back(watch.wallMs());
        cpu.push_back(watch.cpuMs());
        nodes.push_back(static_cast<double>(searched));
        cpuTotal += cpu.back();
        nodeTotal += static_cast<double>(searched);
    }
    double nodesPerSecond() const { return cpuTotal > 0 ? nodeTotal / (cpuTotal / 1000.0) : 0.0; }
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// A game from four random moves on, Hard (its default budget, through play()) against greedy, Hard taking
// Yellow in even games; every Hard move is timed, and those Hard solves exactly (from kHardSolveFrom empty
// cells down) go into `solving` too, `exact` counting those whose result was exact.
void playTimed(int game, Samples& samples, Samples& solving, int& exact) {
    engine::Engine engine;
    auto random = *MatchPlayer::fromName("random");
    auto greedy = *MatchPlayer::fromName("greedy");
    const game::Side hardSide = game % 2 == 0 ? game::Side::Yellow : game::Side::Red;
    engine::Position position;
    for (int move = 0; !position.isFull(); ++move) {
        game::CellIndex cell;
        if (move < 4) {
            cell = random.choose(position, bench::seedOf(game, move));
        } else if (position.sideToMove() == hardSide) {
            const Stopwatch watch;
            const engine::SearchResult result = engine.play(position, engine::Level::Hard, 0);
            samples.add(watch, result.nodes);
            if (position.emptyCount() <= engine::kHardSolveFrom) {
                solving.add(watch, result.nodes);
                exact += result.exact ? 1 : 0;
            }
            cell = result.move;
        } else {
            cell = greedy.choose(position, bench::seedOf(game, move));
        }
        position = position.played(cell);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int games = 20;
    int samples = 10;
    int minEmpties = 1;
    int maxEmpties = 24;
    for (int a = 1; a < argc; a += 2) {
        const std::string_view arg = argv[a];
        const int value = a + 1 < argc ? std::atoi(argv[a + 1]) : -1;
        if (arg == "--games" && value >= 0) {
            games = value;
        } else if (arg == "--samples" && value >= 1) {
            samples = value;
        } else if (arg == "--min-empties" && value >= 1) {
            minEmpties = std::min(value, 60);
        } else if (arg == "--max-empties" && value >= 1) {
            maxEmpties = std::min(value, 60);
        } else {
            std::fprintf(
                stderr,
                "usage: engine_timing [--games N] [--samples K] [--min-empties E] [--max-empties E]\n"
                "Times Hard's moves in N games against greedy (0: skip), then exact solutions of K\n"
                "positions per number of empty cells, from E up until a size is not solved.\n");
            return 2;
        }
    }

    if (games > 0) {
        Samples moves;
        Samples solving;
        int exact = 0;
        for (int g = 0; g < games; ++g) {
            playTimed(g, moves, solving, exact);
        }
        const engine::Budget hard = engine::defaultBudget(engine::Level::Hard);
        std::printf(
            "Hard at its default budget (%llu nodes, %lld ms at most), %d games against greedy, %zu moves\n",
            static_cast<unsigned long long>(hard.nodes), static_cast<long long>(hard.time.count()), games,
            moves.wall.size());
        std::printf("  wall ms per move: median %.1f, 90th percentile %.1f, worst %.1f\n",
                    percentile(moves.wall, 0.5), percentile(moves.wall, 0.9), percentile(moves.wall, 1.0));
        std::printf("  cpu ms per move:  median %.1f, 90th percentile %.1f, worst %.1f\n",
                    percentile(moves.cpu, 0.5), percentile(moves.cpu, 0.9), percentile(moves.cpu, 1.0));
        std::printf("  nodes per move: median %.0f; nodes per second: %.0f\n", percentile(moves.nodes, 0.5),
                    moves.nodesPerSecond());
        std::printf(
            "  the %zu moves at %d empty cells or fewer (%d exact): wall ms median %.2f, 90th percentile "
            "%.2f, worst %.2f\n",
            solving.wall.size(), engine::kHardSolveFrom, exact, percentile(solving.wall, 0.5),
            percentile(solving.wall, 0.9), percentile(solving.wall, 1.0));
    }

    std::vector<std::vector<engine::Position>> endgames;
    for (int s = 0; s < samples; ++s) {
        endgames.push_back(bench::plainGame(s));
    }
    std::printf("\nExact endgames, %d positions per size from games of plain searchers (10 s cap each)\n",
                samples);
    std::printf(
        "  empties  solved  median ms  worst ms  median cpu ms  worst cpu ms  median nodes  nodes/s\n");
    int largestWithin100 = minEmpties - 1;
    engine::Engine engine;
    for (int empties = minEmpties; empties <= maxEmpties; ++empties) {
        Samples solves;
        int solved = 0;
        for (int s = 0; s < samples; ++s) {
            const engine::Position& position =
                endgames[s][endgames[s].size() - static_cast<std::size_t>(empties)];
            engine::Budget budget;
            budget.nodes = 1ULL << 50;
            budget.time = std::chrono::milliseconds(10'000);
            const Stopwatch watch;
            const engine::SearchResult result = engine.search(position, budget);
            solves.add(watch, result.nodes);
            solved += result.exact ? 1 : 0;
        }
        const double worst = percentile(solves.wall, 1.0);
        std::printf("  %7d  %3d/%-3d  %9.2f  %8.2f  %13.2f  %12.2f  %12.0f  %7.0f\n", empties, solved,
                    samples, percentile(solves.wall, 0.5), worst, percentile(solves.cpu, 0.5),
                    percentile(solves.cpu, 1.0), percentile(solves.nodes, 0.5), solves.nodesPerSecond());
        if (solved == samples && worst <= 100.0 && largestWithin100 == empties - 1) {
            largestWithin100 = empties;
        }
        if (solved < samples) {
            break;
        }
    }
    std::printf("largest number of empties that every sample solved exactly within 100 ms (wall): %d\n",
                largestWithin100);
    return 0;
}
