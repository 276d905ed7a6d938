// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The static evaluation: material, stable spiders.
#include "engine/evaluation.h"

namespace engine {

int evaluate(Bits own, Bits other, const EvalWeights& weights) noexcept {
    const Bits empties = kAllCells & ~(own | other);
    const int material = popcount(own) - popcount(other);
    if (empties == 0) {
        return kPointsPerSpider * material;
    }
    const Bits unstable = dilate(empties);
    const int stable = popcount(own & ~unstable) - popcount(other & ~unstable);
    return kPointsPerSpider * material + weights.stable * stable;
}

}  // namespace engine
