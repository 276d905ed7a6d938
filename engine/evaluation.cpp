// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The static evaluation: a weighted sum of the position's features, with weights by stage of the game.
#include "engine/evaluation.h"

namespace engine {

EvalWeights::EvalWeights() {
    for (auto& stage : stages) {
        stage = {0, kPointsPerSpider, 0, 0, 4, 0, 0, 0};
    }
}

namespace {

// The features of the position; with `weights`, only those that weigh (the others stay 0).
EvalFeatures measure(Bits own, Bits other, const std::array<int, EvalFeatures::Count>* weights) noexcept {
    EvalFeatures features;
    auto& f = features.values;
    const auto wanted = [&](int index) { return weights == nullptr || (*weights)[index] != 0; };
    const Bits empties = kAllCells & ~(own | other);
    f[EvalFeatures::Lead] = popcount(own) - popcount(other);
    if (empties == 0) {
        return features;
    }
    // A cell ends with the colour of the last move made on it or next to it; a spider with no empty cell
    // around it has seen its last such move. Where one empty cell is left around a cell, the move there
    // decides it.
    const NeighbourCounts emptiesAround = neighbourCounts(empties);
    const Bits none = emptiesAround.exactly(0);
    const Bits one = emptiesAround.exactly(1);
    f[EvalFeatures::Stable] = popcount(own & none) - popcount(other & none);
    if (wanted(EvalFeatures::Decided)) {
        f[EvalFeatures::Decided] = popcount(own & one) - popcount(other & one);
    }
    if (wanted(EvalFeatures::Pending)) {
        const Bits two = emptiesAround.exactly(2);
        f[EvalFeatures::Pending] = popcount(own & two) - popcount(other & two);
    }
    const Bits decided = (one & ~empties) | (none & empties);
    const NeighbourCounts decidedAround = neighbourCounts(decided);
    const int ranks = wanted(EvalFeatures::Third) ? 3 : wanted(EvalFeatures::Second) ? 2 : 1;
    Bits candidates = empties;
    for (int rank = 0; rank < ranks && candidates != 0; ++rank) {
        const int most = decidedAround.maxOver(candidates);
        f[EvalFeatures::Settling + rank] = most;
        candidates &= ~bitAt(lowestBit(decidedAround.exactly(most) & candidates));
    }
    f[EvalFeatures::Parity] = popcount(empties) % 2 == 1 ? 1 : -1;
    return features;
}

}  // namespace

EvalFeatures featuresOf(Bits own, Bits other) noexcept {
    return measure(own, other, nullptr);
}

int evaluate(Bits own, Bits other, const EvalWeights& weights) noexcept {
    const Bits empties = kAllCells & ~(own | other);
    if (empties == 0) {
        return kPointsPerSpider * (popcount(own) - popcount(other));
    }
    const auto& stage = weights.stages[EvalWeights::stageOf(popcount(empties))];
    const EvalFeatures features = measure(own, other, &stage);
    int score = 0;
    for (int n = 0; n < EvalFeatures::Count; ++n) {
        if (n != EvalFeatures::Parity) {
            score += stage[n] * features.values[n];
        }
    }
    return score;
}

}  // namespace engine
