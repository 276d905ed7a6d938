// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Playing a match through the rules and tabulating it per colour.
#include "match.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/position.h"
#include "engine/splitmix.h"
#include "game/game.h"

namespace {

// The three numbers are laid side by side before the hash: while b and c stay below 2^20 their
// bits don't overlap. With a = 0, b = 1 and c = 2 the input is 1048578, while b = 2 and c = 1 give
// 2097153, so swapped values don't meet.
std::uint32_t mixSeed(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return static_cast<std::uint32_t>(
        engine::splitmix64((std::uint64_t{a} << 40) ^ (std::uint64_t{b} << 20) ^ c));
}

}  // namespace

Match::Match(int openings, int openingMoves, std::uint32_t seed)
    : openings_(openings), openingMoves_(openingMoves), seed_(seed) {}

Match::Result Match::play(MatchPlayer& first, MatchPlayer& second) const {
    Result result;
    auto random = MatchPlayer::fromName("random");
    for (int opening = 0; opening < openings_; ++opening) {
        // Used as a number as well as a flag: 1 and then 0 play each opening twice, and the value
        // also enters the seeds after the opening.
        for (int firstIsYellow = 1; firstIsYellow >= 0; --firstIsYellow) {
            game::Game rules;
            rules.startUp();
            // Each accepted click fills one cell, so this many moves fill the board exactly. The
            // side to move is asked of the rules at each turn rather than worked out from the move
            // number.
            for (int move = 0; move < game::kPlayableCount; ++move) {
                const engine::Position position = engine::Position::fromGame(rules);
                const bool yellowToMove = rules.sideToMove() == game::Side::Yellow;
                // The first player moves when both flags agree: Yellow to move and it plays
                // Yellow, or Red to move and it plays Red.
                MatchPlayer& mover = move < openingMoves_                     ? *random
                                     : (yellowToMove == (firstIsYellow == 1)) ? first
                                                                              : second;
                // The openings depend on the opening's number only, so both colours start alike.
                const std::uint32_t moveSeed =
                    move < openingMoves_
                        ? mixSeed(seed_, static_cast<std::uint32_t>(opening), move)
                        : mixSeed(seed_ ^ 0x5bd1e995U,
                                  static_cast<std::uint32_t>(opening * 2 + firstIsYellow), move);
                // Past the opening, opening * 2 + firstIsYellow numbers the games: opening 3 gives
                // 7 and then 6, so the two games of a pair have separate seeds.
                const game::CellIndex cell = mover.choose(position, moveSeed);
                // isPlayable is asked first, so isEmpty is only asked about cells on the board.
                // The test must precede the click, since the move count below relies on each click
                // placing a spider.
                if (!game::isPlayable(cell) || !rules.isEmpty(cell)) {
                    ++result.illegalMoves;
                    break;
                }
                rules.clickCell(cell);
            }
            // A game broken off by an illegal move ends here short of a full board; it is counted
            // in illegalMoves but enters no tally.
            if (rules.moveCounter() != game::kPlayableCount) {
                continue;
            }
            const int yellowLead = rules.yellowScore() - rules.redScore();
            // The lead is turned to the first player's view: with Yellow 46 and Red 54 yellowLead
            // is -8, which is a margin of +8 and a win when the first player was Red.
            const int margin = firstIsYellow == 1 ? yellowLead : -yellowLead;
            Tally& tally = firstIsYellow == 1 ? result.asYellow : result.asRed;
            tally.marginSum += margin;
            if (margin > 0) {
                ++tally.wins;
            } else if (margin < 0) {
                ++tally.losses;
            } else {
                ++tally.draws;
            }
        }
    }
    return result;
}

std::string Match::table(const Result& result, const std::string& first, const std::string& second) {
    std::string text;
    char line[200];
    std::snprintf(line, sizeof line, "%s against %s\n%-8s %6s %6s %6s %8s %9s\n", first.c_str(),
                  second.c_str(), "colour", "wins", "draws", "losses", "win %", "margin");
    text += line;
    const auto row = [&](const char* colour, const Tally& tally) {
        // Draws count as games but not as wins, so 5 wins, 2 draws and 3 losses show 50.0%. With
        // no games the share is set to 0 to avoid dividing by zero.
        std::snprintf(line, sizeof line, "%-8s %6d %6d %6d %7.1f%% %+9.2f\n", colour, tally.wins, tally.draws,
                      tally.losses, tally.games() == 0 ? 0.0 : 100.0 * tally.wins / tally.games(),
                      tally.averageMargin());
        text += line;
    };
    row("Yellow", result.asYellow);
    row("Red", result.asRed);
    // The sums are added before averaging, so each game weighs the same even when the colours have
    // unequal numbers of games: a sum of 8 over 2 games and -2 over 1 give +2.00, not the +1.00
    // that averaging the two rows would give.
    Tally both = result.asYellow;
    both.wins += result.asRed.wins;
    both.draws += result.asRed.draws;
    both.losses += result.asRed.losses;
    both.marginSum += result.asRed.marginSum;
    row("both", both);
    if (result.illegalMoves != 0) {
        std::snprintf(line, sizeof line, "ILLEGAL MOVES: %d\n", result.illegalMoves);
        text += line;
    }
    return text;
}
