// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// A match between two players over seeded openings, both colours each, played through the rules.
#pragma once

#include <cstdint>
#include <string>

#include "match_player.h"

/// Plays `openings` games from each of that many seeded openings (a few random moves), once with each
/// player as Yellow, through `game::Game`; every move the players choose must be legal.
class Match {
  public:
    /// What the first player scored in the games it played with one colour.
    struct Tally {
        int wins = 0;
        int draws = 0;
        int losses = 0;
        int marginSum = 0;  ///< the first player's final lead, summed over the games

        int games() const noexcept { return wins + draws + losses; }
        double averageMargin() const noexcept { return games() == 0 ? 0.0 : double(marginSum) / games(); }
    };

    struct Result {
        Tally asYellow;  ///< the first player's games as Yellow (moving first)
        Tally asRed;     ///< the first player's games as Red (moving last)
        int illegalMoves = 0;
    };

    /// `openingMoves` random moves open each game; `seed` picks the openings and every player's seeds.
    Match(int openings, int openingMoves, std::uint32_t seed);

    Result play(MatchPlayer& first, MatchPlayer& second) const;

    /// A table with one row per colour: wins, draws, losses, their share and the average margin.
    static std::string table(const Result& result, const std::string& first, const std::string& second);

  private:
    int openings_;
    int openingMoves_;
    std::uint32_t seed_;
};
