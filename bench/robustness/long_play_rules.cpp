// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Long play through the rules: many whole games in one process, every event checked against the
// plain-array model, with the process memory before and after, so that growth over a long session shows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "game/game.h"
#include "long_play_report.h"
#include "process_memory.h"
#include "reference_model.h"
#include "rules_comparison.h"

namespace {

// Plays one whole game from a new game to the 100th move with random clicks (mostly on the board, now and
// then on the ring or outside the grid) and mouse moves; returns the first difference from the model.
std::string playOneGame(game::Game& rules, ReferenceModel& model, std::mt19937& random, long& events) {
    rules.newGame();
    model.newGame();
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> anyIndex(-3, 146);
    std::uniform_int_distribution<int> boardPlace(1, 10);
    std::string fault;
    while (model.moves() < 100 && fault.empty()) {
        const int roll = kind(random);
        const auto i = static_cast<game::CellIndex>(roll < 5 ? anyIndex(random)
                                                             : boardPlace(random) * 12 + boardPlace(random));
        ++events;
        fault = roll < 80 ? clickBoth(rules, model, i) : moveOverBoth(rules, model, i);
    }
    return fault;
}

void BM_LongPlayRules(benchmark::State& state) {
    const long games = state.range(0);
    const std::uint32_t seed = 20240611;
    std::mt19937 random(seed);
    long events = 0;
    ProcessMemory before;
    ProcessMemory after;
    std::string fault;
    for (auto _ : state) {
        game::Game rules;
        ReferenceModel model;
        rules.startUp();
        model.startUp();
        // One warm-up game settles the allocations of a first game before memory is measured.
        fault = playOneGame(rules, model, random, events);
        before = ProcessMemory::now();
        for (long played = 1; played < games && fault.empty(); ++played) {
            fault = playOneGame(rules, model, random, events);
        }
        after = ProcessMemory::now();
    }
    reportLongPlay(state, seed, fault, games, events, before, after);
}
BENCHMARK(BM_LongPlayRules)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
