// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The engine's answers on fixed positions, one line each: the move, score, depth, nodes and exactness of
// node-budgeted searches and of the levels, for comparing two versions of the engine line by line.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench_positions.h"
#include "engine/engine.h"
#include "engine/position.h"

namespace {

// Runs a fixed list of searches over positions from seeded games and prints one line for each, in
// an order that depends on the options alone. main picks the positions by their number of empty
// cells, searches each under three node budgets, then asks for the move of three levels with a
// fixed seed. All of it goes through one engine, so two runs to be compared need the same options,
// which give both the same sequence of searches. No times are printed, as they would differ from
// run to run.
void print(int game, int empties, const char* what, const engine::SearchResult& result) {
    std::printf("game %2d empties %2d %-12s move %3d score %+4d depth %3d nodes %8llu %s\n", game, empties,
                what, result.move, result.score, result.depth, static_cast<unsigned long long>(result.nodes),
                result.exact ? "exact" : "estimate");
}

}  // namespace

int main(int argc, char** argv) {
    int firstGame = 0;
    int games = 12;
    int minEmpties = 17;
    int maxEmpties = 99;
    int step = 3;
    // Options come in pairs of name and value, hence the step of two.
    for (int a = 1; a + 1 < argc; a += 2) {
        const std::string_view arg = argv[a];
        const int value = std::atoi(argv[a + 1]);
        if (arg == "--first-game") {
            firstGame = value;
        } else if (arg == "--games") {
            games = value;
        } else if (arg == "--min-empties") {
            minEmpties = value;
        } else if (arg == "--max-empties") {
            maxEmpties = value;
        } else if (arg == "--step") {
            // A step of 0 would keep the loop over the sizes at the same place for ever.
            step = std::max(1, value);
        }
    }
    // The program name plus whole pairs makes argc odd, so an even argc means an option lacks its
    // value. A size of 0 would index one past the last position, because plainGame does not store
    // the full board.
    if (argc % 2 == 0 || minEmpties < 1 || maxEmpties > 100) {
        std::fprintf(stderr,
                     "usage: engine_moves [--first-game G] [--games N] [--min-empties E] [--max-empties E]\n"
                     "                    [--step S]\n"
                     "Prints node-budgeted searches (30,000, 300,000 and 1,000,000 nodes) and the moves of\n"
                     "Easy, Medium and Hard (seed 7) on the positions of seeded games of plain searchers.\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Engine engine;
    for (int g = firstGame; g < firstGame + games; ++g) {
        const std::vector<engine::Position> positions = bench::plainGame(g);
        // With the defaults the sizes are 17, 20 and so on to 98, which is 28 sizes; 12 games with
        // six lines each make 2016 lines.
        for (int empties = minEmpties; empties <= maxEmpties; empties += step) {
            const engine::Position& position =
                positions[positions.size() - static_cast<std::size_t>(empties)];
            for (const std::uint64_t nodes : {30'000ULL, 300'000ULL, 1'000'000ULL}) {
                engine::Budget budget;
                budget.nodes = nodes;
                // Room enough for any 64-bit count: six characters of text, up to 20 digits and
                // the terminator make 27.
                char what[32];
                std::snprintf(what, sizeof what, "nodes %llu", static_cast<unsigned long long>(nodes));
                print(g, empties, what, engine.search(position, budget));
            }
            print(g, empties, "easy", engine.play(position, engine::Level::Easy, 7));
            print(g, empties, "medium", engine.play(position, engine::Level::Medium, 7));
            print(g, empties, "hard", engine.play(position, engine::Level::Hard, 7));
        }
    }
    return 0;
}
