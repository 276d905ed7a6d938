// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Long play through the real window (offscreen): many whole games in one window and one process, each made
// of real clicks, its result box answered and its board checked against the plain-array model, with the
// process memory before and after, so that growth over a long session shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "box_answerer.h"
#include "long_play_report.h"
#include "process_memory.h"
#include "reference_model.h"
#include "rules_comparison.h"
#include "window/game_window.h"
#include "window_clicks.h"

namespace {

// One game from "&Start Game" to its 100th move, the cells in a random order with a mouse move before each
// click; returns what differs from the model afterwards.
std::string playOneGame(window::GameWindow& form, QPushButton* start, std::mt19937& random, long& events) {
    window_clicks::clickAt(form, window_clicks::centreIn(&form, start));
    ReferenceModel model;
    model.startUp();
    model.newGame();
    std::vector<int> cells;
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            cells.push_back(row * 12 + column);
        }
    }
    std::shuffle(cells.begin(), cells.end(), random);
    for (int i : cells) {
        window_clicks::moveOverCell(form, i);
        model.moveOver(i / 12, i % 12);
        window_clicks::clickCell(form, i);
        model.click(i / 12, i % 12);
        events += 2;
    }
    return rulesDifference(form.game(), model);
}

void BM_LongPlayWindow(benchmark::State& state) {
    const long games = state.range(0);
    const std::uint32_t seed = 20240612;
    std::mt19937 random(seed);
    BoxAnswerer answerer;
    qApp->installEventFilter(&answerer);
    long events = 0;
    ProcessMemory before;
    ProcessMemory after;
    std::string fault;
    for (auto _ : state) {
        app::Program program;
        window::GameWindow& form = program.window();
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            state.SkipWithError("the window was not shown");
            return;
        }
        auto* start = form.controls().get<QPushButton>(u"Command1");
        // One warm-up game settles the allocations of a first game (fonts, cursors, the result box).
        fault = playOneGame(form, start, random, events);
        before = ProcessMemory::now();
        for (long played = 1; played < games && fault.empty(); ++played) {
            fault = playOneGame(form, start, random, events);
        }
        after = ProcessMemory::now();
        if (fault.empty() && answerer.answered != games) {
            fault = "not every game showed exactly one result box";
        }
    }
    qApp->removeEventFilter(&answerer);
    reportLongPlay(state, seed, fault, games, events, before, after);
}
BENCHMARK(BM_LongPlayWindow)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
