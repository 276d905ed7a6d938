// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The engine's entry points: budgets, the full-strength search and the levels' deliberate errors.
#include "engine/engine.h"

#include <algorithm>

#include "engine/endgame_table.h"
#include "engine/search.h"
#include "engine/splitmix.h"
#include "engine/transposition_table.h"
#include "engine/zobrist.h"

namespace engine {

namespace {

// How a level below Hard picks its move: every move is searched `depth` moves deep with a full window, and
// each score gets a seeded random error of up to `noise` points either way before the best is taken. A
// plain level counts spiders only, as a beginner does, instead of the tuned evaluation.
struct Style {
    int depth;
    int noise;
    bool plain;
};

Style styleOf(Level level) {
    switch (level) {
        case Level::Easy:
            return {1, 3 * kPointsPerSpider, true};
        case Level::Medium:
            return {2, kPointsPerSpider, false};
        case Level::Hard:
            break;
    }
    return {0, 0, false};
}

// The evaluation of the plain levels: the spider lead alone.
EvalWeights plainWeights() {
    EvalWeights weights;
    for (auto& stage : weights.stages) {
        stage.fill(0);
        stage[EvalFeatures::Lead] = kPointsPerSpider;
    }
    return weights;
}

}  // namespace

Budget defaultBudget(Level level) {
    Budget budget;
    switch (level) {
        case Level::Easy:
            budget.nodes = 20'000;
            break;
        case Level::Medium:
            budget.nodes = 60'000;
            break;
        case Level::Hard:
            budget.nodes = 300'000;
            budget.solveFrom = kHardSolveFrom;
            break;
    }
    budget.time = std::chrono::milliseconds(300);
    return budget;
}

Engine::Engine() = default;

Engine::Engine(const EvalWeights& weights) : weights_(weights) {}

Engine::Engine(TableSizes sizes) : sizes_(sizes) {}

Engine::~Engine() = default;

TranspositionTable& Engine::table() {
    if (!table_) {
        table_ = std::make_unique<TranspositionTable>(sizes_.transpositions);
    }
    return *table_;
}

EndgameTable& Engine::endgameTable() {
    if (!endgameTable_) {
        endgameTable_ = std::make_unique<EndgameTable>(sizes_.endgame);
    }
    return *endgameTable_;
}

SearchResult Engine::search(const Position& position, const Budget& budget) {
    Budget limits = budget;
    if (limits.nodes == 0 && limits.time.count() <= 0 && limits.depth <= 0) {
        limits = defaultBudget(Level::Hard);
        limits.cancel = budget.cancel;
    }
    if (position.emptyCount() <= limits.solveFrom) {
        limits.nodes = 0;
    }
    TranspositionTable& transpositions = table();
    transpositions.newSearch();
    EndgameTable& endgame = endgameTable();
    endgame.newSearch();
    Search search(transpositions, endgame, weights_, limits);
    return search.run(position);
}

SearchResult Engine::play(const Position& position, Level level, std::uint32_t seed,
                          const std::atomic<bool>* cancel) {
    Budget budget = defaultBudget(level);
    budget.cancel = cancel;
    const Style style = styleOf(level);
    if (style.depth == 0 || position.isFull()) {
        return search(position, budget);
    }
    TranspositionTable& transpositions = table();
    transpositions.newSearch();
    EndgameTable& endgame = endgameTable();
    endgame.newSearch();
    const EvalWeights plain = plainWeights();
    Search search(transpositions, endgame, style.plain ? plain : weights_, budget);
    const std::vector<Search::RootMove> scores = search.scoreAll(position, style.depth);

    // The seed and the position together fix the errors, so that one seed per game still errs differently
    // from move to move.
    std::uint64_t state = zobrist::hashOf(position) ^ (std::uint64_t{seed} * 0x9e3779b97f4a7c15ULL);
    SearchResult result;
    int best = 0;
    const auto span = static_cast<std::uint64_t>(2 * style.noise + 1);
    for (const Search::RootMove& move : scores) {
        const int noisy = move.score + static_cast<int>(nextSplitmix64(state) % span) - style.noise;
        if (result.move < 0 || noisy > best) {
            best = noisy;
            result.move = cellOf(move.bit);
            result.score = move.score / kPointsPerSpider;
        }
    }
    if (result.move < 0) {
        // The budget ran out before any move was scored: the first empty cell.
        result.move = cellOf(lowestBit(position.empties()));
    }
    result.depth = scores.empty() ? 0 : style.depth;
    result.nodes = search.nodes();
    return result;
}

}  // namespace engine
