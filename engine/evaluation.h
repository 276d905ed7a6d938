// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The static evaluation of a position that the search does not see to its end.
#pragma once

#include "engine/bitboard.h"

namespace engine {

/// Points per spider of final lead: the unit of every score inside the search.
inline constexpr int kPointsPerSpider = 16;

/// The weights of the evaluation's terms, in points per spider (or per feature) counted. The defaults are
/// the tuned ones; the match tool varies them to tune.
struct EvalWeights {
    int stable = 4;  ///< a spider with no empty neighbour: it can never turn again
};

/// The value of a position for the side to move, `own` its spiders and `other` the opponent's, in points:
/// the spider lead plus the weighted terms. Exact (`kPointsPerSpider` times the lead) on a full board.
int evaluate(Bits own, Bits other, const EvalWeights& weights) noexcept;

}  // namespace engine
