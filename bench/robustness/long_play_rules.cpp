// Long play through the rules: many whole games in one process, each checked against the plain-array
// model, with the process memory before and after, so that growth over a long session shows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "game/game.h"
#include "process_memory.h"
#include "reference_model.h"

namespace {

char letterOf(game::CellContent content) {
    switch (content) {
        case game::CellContent::Yellow:
            return 'Y';
        case game::CellContent::Red:
            return 'R';
        case game::CellContent::Empty:
            break;
    }
    return '.';
}

char letterOf(std::optional<game::Side> side) {
    if (!side) {
        return '-';
    }
    return *side == game::Side::Yellow ? 'Y' : 'R';
}

char winnerOf(const std::optional<game::Outcome>& outcome) {
    if (!outcome) {
        return '-';
    }
    switch (*outcome) {
        case game::Outcome::RedWins:
            return 'R';
        case game::Outcome::YellowWins:
            return 'Y';
        case game::Outcome::Draw:
            break;
    }
    return 'D';
}

// Empty when the rules and the model agree, otherwise what differs first.
std::string difference(const game::Game& rules, const ReferenceModel& model) {
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            const auto i = static_cast<game::CellIndex>(row * 12 + column);
            if (letterOf(rules.content(i)) != model.cell(row, column)) {
                std::ostringstream text;
                text << "cell " << i << " differs on\n" << model.picture();
                return text.str();
            }
            if (letterOf(rules.cursorSide(i)) != model.cursor(row, column)) {
                std::ostringstream text;
                text << "cursor of cell " << i << " differs";
                return text.str();
            }
        }
    }
    if (rules.moveCounter() != model.moves() || rules.turnFlag() != model.yellowToMove() ||
        letterOf(rules.indicator()) != model.indicator()) {
        return "move counter, turn flag or indicator differs";
    }
    if (rules.yellowScore() != model.yellowCaption() || rules.redScore() != model.redCaption()) {
        return "score captions differ";
    }
    return {};
}

// Plays one whole game from a new game to the 100th move with random clicks (on any index, the ring and
// indices outside the grid included) and mouse moves; returns what differs from the model, if anything.
std::string playOneGame(game::Game& rules, ReferenceModel& model, std::mt19937& random, long& events) {
    rules.newGame();
    model.newGame();
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> anyIndex(-3, 146);
    std::uniform_int_distribution<int> boardPlace(1, 10);
    while (model.moves() < 100) {
        const int roll = kind(random);
        int row = boardPlace(random);
        int column = boardPlace(random);
        if (roll < 5) {
            const int i = anyIndex(random);
            row = i >= 0 ? i / 12 : -1;
            column = i >= 0 ? i % 12 : -1;
        }
        const auto i = static_cast<game::CellIndex>(row < 0 ? -1 : row * 12 + column);
        const bool inGrid = row >= 0 && row < 12;
        ++events;
        if (roll < 80) {
            const game::Changes changes = rules.clickCell(i);
            const ReferenceModel::Result expected =
                inGrid ? model.click(row, column) : ReferenceModel::Result{};
            if (winnerOf(changes.outcome) != expected.winner) {
                std::ostringstream text;
                text << "the announced result differs after move " << model.moves();
                return text.str();
            }
        } else {
            rules.moveOverCell(i);
            if (inGrid) {
                model.moveOver(row, column);
            }
        }
    }
    return difference(rules, model);
}

void BM_LongPlayRules(benchmark::State& state) {
    const long games = state.range(0);
    const std::uint32_t seed = 20240611;
    std::mt19937 random(seed);
    long events = 0;
    ProcessMemory before;
    ProcessMemory after;
    for (auto _ : state) {
        game::Game rules;
        ReferenceModel model;
        rules.startUp({});
        model.startUp();
        // One warm-up game settles the allocations of a first game before memory is measured.
        std::string fault = playOneGame(rules, model, random, events);
        before = ProcessMemory::now();
        for (long played = 1; played < games && fault.empty(); ++played) {
            fault = playOneGame(rules, model, random, events);
        }
        after = ProcessMemory::now();
        if (!fault.empty()) {
            std::ostringstream text;
            text << "seed " << seed << ": " << fault;
            state.SkipWithError(text.str().c_str());
            return;
        }
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["events"] = static_cast<double>(events);
    state.counters["peak_before_KiB"] = static_cast<double>(before.peakKiB);
    state.counters["peak_after_KiB"] = static_cast<double>(after.peakKiB);
    state.counters["rss_growth_KiB"] = static_cast<double>(after.residentKiB - before.residentKiB);
}
BENCHMARK(BM_LongPlayRules)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
