// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The cost of a click: whole 100-move games played through the rules, reported per click.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>

#include "game/game.h"

namespace {

// The playable cells in a fixed random order, so that the moves convert spiders as in real games.
std::array<game::CellIndex, game::kPlayableCount> shuffledCells() {
    std::array<game::CellIndex, game::kPlayableCount> cells{};
    std::size_t n = 0;
    for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
        if (game::isPlayable(i)) {
            cells[n++] = i;
        }
    }
    std::mt19937 random(20240611);
    std::shuffle(cells.begin(), cells.end(), random);
    return cells;
}

// One game per iteration: a new game, then a click on each of the 100 cells (optionally after a mouse move
// over it), the last click ending the game with its count. The time is given per click, the new game and
// the mouse moves included.
void playWholeGames(benchmark::State& state, bool withMouseMoves) {
    const auto order = shuffledCells();
    game::Game game;
    game.startUp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.newGame());
        for (const game::CellIndex i : order) {
            if (withMouseMoves) {
                benchmark::DoNotOptimize(game.moveOverCell(i));
            }
            benchmark::DoNotOptimize(game.clickCell(i));
        }
        if (game.moveCounter() != game::kPlayableCount) {
            state.SkipWithError("the game did not reach its end");
            break;
        }
    }
    state.counters["per_click"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * game::kPlayableCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void wholeGame(benchmark::State& state) {
    playWholeGames(state, false);
}
void wholeGameWithMouseMoves(benchmark::State& state) {
    playWholeGames(state, true);
}

BENCHMARK(wholeGame);
BENCHMARK(wholeGameWithMouseMoves);

}  // namespace

BENCHMARK_MAIN();
