// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The static evaluation of a position that the search does not see to its end.
#pragma once

#include <array>

#include "engine/bitboard.h"

namespace engine {

/// Points per spider of final lead: the unit of every score inside the search.
inline constexpr int kPointsPerSpider = 16;

/// What the evaluation looks at in a position, each for the side to move less the same for the other side
/// where it has one.
struct EvalFeatures {
    enum Index {
        Lead,      ///< spiders now
        Stable,    ///< spiders with no empty neighbour: they can never turn again
        Decided,   ///< spiders with one empty cell left around them (themselves included): one move decides
                   ///< them
        Pending,   ///< spiders with two empty cells left around them
        Settling,  ///< the most cells one move decides (fills the last empty cell around them)
        Second,    ///< the same for the second-best such move, elsewhere (what the other side then takes)
        Third,     ///< the same for the third-best (Settling, Second and Third follow each other)
        Parity,    ///< +1 when the side to move makes the last move of the game (odd empty cells), else -1
        Count
    };
    std::array<int, Count> values{};
};

/// The features of the position with `own` the spiders of the side to move and `other` the opponent's.
EvalFeatures featuresOf(Bits own, Bits other) noexcept;

/// The weights of the features, in points per unit, for each stage of the game (ten stages by the number of
/// empty cells: 1-10, 11-20, ..., 91-100). The defaults are the tuned ones.
///
/// The tuning fits the parity weight too, since who makes the last move weighs heavily on the final lead,
/// but the evaluation leaves it out: every position at the same depth of a search has the same parity, so
/// it would never change a choice, and without it the scores of successive iterations stay comparable.
struct EvalWeights {
    static constexpr int kStages = 10;
    std::array<std::array<int, EvalFeatures::Count>, kStages> stages;

    EvalWeights();

    /// The stage of a position with `empties` empty cells (1..100).
    static constexpr int stageOf(int empties) { return empties <= 0 ? 0 : (empties - 1) / 10; }
};

/// The value of a position for the side to move, `own` its spiders and `other` the opponent's, in points:
/// an estimate of `kPointsPerSpider` times the final lead. Exact on a full board.
int evaluate(Bits own, Bits other, const EvalWeights& weights) noexcept;

}  // namespace engine
