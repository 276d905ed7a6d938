// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The match tool: two players over seeded openings, both colours each, a table of results per colour.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "match.h"
#include "match_player.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: engine_match [--openings N] [--opening-moves K] [--seed S] FIRST SECOND\n"
                 "players: random, greedy, depthN (1..6, counting spiders), easy, medium, hard, hard@NODES\n"
                 "Plays N openings (default 100) of K random moves (default 4), each once with FIRST as\n"
                 "Yellow and once as Red, and prints FIRST's wins, draws, losses and margin per colour.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Line by line, so that a long run can be followed in a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int openings = 100;
    int openingMoves = 4;
    unsigned long seed = 2026;
    std::string names[2];
    int named = 0;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        const auto value = [&]() -> const char* { return a + 1 < argc ? argv[++a] : nullptr; };
        if (arg == "--openings" || arg == "--opening-moves" || arg == "--seed") {
            const char* text = value();
            if (text == nullptr) {
                return usage();
            }
            char* end = nullptr;
            const unsigned long number = std::strtoul(text, &end, 10);
            if (*end != '\0' || number > 1'000'000) {
                return usage();
            }
            if (arg == "--openings") {
                openings = static_cast<int>(number);
            } else if (arg == "--opening-moves") {
                openingMoves = static_cast<int>(number);
            } else {
                seed = number;
            }
        } else if (named < 2) {
            names[named++] = std::string(arg);
        } else {
            return usage();
        }
    }
    if (named != 2 || openingMoves > 99) {
        return usage();
    }
    auto first = MatchPlayer::fromName(names[0]);
    auto second = MatchPlayer::fromName(names[1]);
    if (!first || !second) {
        return usage();
    }
    const Match match(openings, openingMoves, static_cast<std::uint32_t>(seed));
    const Match::Result result = match.play(*first, *second);
    std::printf("%d openings of %d random moves, seed %lu\n%s", openings, openingMoves, seed,
                Match::table(result, first->name(), second->name()).c_str());
    if (first->engineNodes() != 0 || second->engineNodes() != 0) {
        std::printf("engine nodes: %s %llu, %s %llu\n", first->name().c_str(),
                    static_cast<unsigned long long>(first->engineNodes()), second->name().c_str(),
                    static_cast<unsigned long long>(second->engineNodes()));
    }
    return result.illegalMoves == 0 ? 0 : 1;
}
