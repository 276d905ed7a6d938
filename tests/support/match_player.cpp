// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The match players: random, greedy, plain fixed-depth search and the engine.
#include "match_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "engine/bitboard.h"
#include "engine/splitmix.h"

namespace {

// The empty cells in an order the seed fixes, so that ties go to a seeded random one of the best.
std::vector<int> shuffledEmpties(engine::Bits empties, std::uint32_t seed) {
    std::vector<int> bits;
    engine::forEachBit(empties, [&](int b) { bits.push_back(b); });
    std::uint64_t state = seed;
    // A Fisher-Yates shuffle from the back: the last open place swaps with one of the first n,
    // itself included, and is then settled. Each draw advances the state, so the same seed and the
    // same empty cells give the same order.
    for (std::size_t n = bits.size(); n > 1; --n) {
        std::swap(bits[n - 1], bits[engine::nextSplitmix64(state) % n]);
    }
    return bits;
}

// Far above any possible lead, yet small enough to be negated as an int without overflow.
constexpr int kInfinity = 1'000'000;

int turnedCount(engine::Bits other, int bit) {
    return engine::popcount(engine::kNeighbours[bit] & other);
}

// Plain negamax with alpha-beta on the spider lead, the moves tried in the order given at the root and by
// turned spiders below.
int plainSearch(engine::Bits own, engine::Bits other, int depth, int alpha, int beta) {
    const engine::Bits empties = engine::kAllCells & ~(own | other);
    // The lead is counted for the side about to move, which is what lets the caller negate it. A
    // full board ends the search even with depth left.
    if (depth == 0 || empties == 0) {
        return engine::popcount(own) - engine::popcount(other);
    }
    std::array<std::pair<int, int>, engine::kBitCount> moves;
    int count = 0;
    // The count is stored negated so that the ascending sort puts the move turning the most
    // spiders first, which tends to bring cutoffs early. Equal counts go by the lower bit, keeping
    // the search repeatable.
    engine::forEachBit(empties, [&](int b) { moves[count++] = {-turnedCount(other, b), b}; });
    std::sort(moves.begin(), moves.begin() + count);
    int best = -kInfinity;
    for (int n = 0; n < count; ++n) {
        const int b = moves[n].second;
        const engine::Bits turned = engine::kNeighbours[b] & other;
        // The sides change places for the reply, and the window is negated and swapped with them.
        // With 3 own spiders against 4, a move turning 2 makes it 6 against 2; at depth 0 the call
        // returns 2 - 6 = -4, negated to +4 for the mover.
        const int score =
            -plainSearch(other & ~turned, own | engine::bitAt(b) | turned, depth - 1, -beta, -alpha);
        best = std::max(best, score);
        alpha = std::max(alpha, score);
        // The opponent already has a better choice higher up, so the remaining moves can't matter.
        // The value returned is then only a lower bound.
        if (alpha >= beta) {
            break;
        }
    }
    return best;
}

}  // namespace

// Names match exactly, and a number out of range is treated as an unknown name: "depth7", "hard@0"
// and a bare "depth" all give none.
std::optional<MatchPlayer> MatchPlayer::fromName(std::string_view name) {
    const std::string text(name);
    const auto number = [](std::string_view digits) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character that is no digit, so the end test is what
        // rejects "3x". A minus sign or a value too large for 64 bits comes back as an error.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
            return std::nullopt;
        }
        return value;
    };
    if (name == "random") {
        return MatchPlayer(text, Kind::Random, 0, engine::Level::Easy, 0);
    }
    if (name == "greedy") {
        // Depth 1 makes choose search 0 moves below its own, so greedy shares the code of the
        // depth players.
        return MatchPlayer(text, Kind::Greedy, 1, engine::Level::Easy, 0);
    }
    if (name == "easy" || name == "medium" || name == "hard") {
        const engine::Level level = name == "easy"     ? engine::Level::Easy
                                    : name == "medium" ? engine::Level::Medium
                                                       : engine::Level::Hard;
        return MatchPlayer(text, Kind::Level, 0, level, 0);
    }
    if (name.starts_with("depth")) {
        const std::optional<std::uint64_t> depth = number(name.substr(5));
        // The range is checked on the 64-bit value, before the cast to int could shorten it.
        if (depth && *depth >= 1 && *depth <= 6) {
            return MatchPlayer(text, Kind::Depth, static_cast<int>(*depth), engine::Level::Easy, 0);
        }
    }
    if (name.starts_with("hard@")) {
        const std::optional<std::uint64_t> nodes = number(name.substr(5));
        if (nodes && *nodes > 0) {
            return MatchPlayer(text, Kind::Nodes, 0, engine::Level::Hard, *nodes);
        }
    }
    return std::nullopt;
}

// Only the Level and Nodes kinds get an engine; for the others engine_ stays null, and choose
// doesn't touch it for them.
MatchPlayer::MatchPlayer(std::string name, Kind kind, int depth, engine::Level level, std::uint64_t nodes)
    : name_(std::move(name)), kind_(kind), depth_(depth), level_(level), nodes_(nodes) {
    if (kind_ == Kind::Level || kind_ == Kind::Nodes) {
        engine_ = std::make_unique<engine::Engine>();
    }
}

MatchPlayer MatchPlayer::withWeights(std::string name, const engine::EvalWeights& weights,
                                     std::uint64_t nodes) {
    MatchPlayer player(std::move(name), Kind::Nodes, 0, engine::Level::Hard, nodes);
    // Replaces the engine the constructor has just made with one that evaluates by the given
    // weights.
    player.engine_ = std::make_unique<engine::Engine>(weights);
    return player;
}

MatchPlayer::MatchPlayer(MatchPlayer&&) noexcept = default;
MatchPlayer& MatchPlayer::operator=(MatchPlayer&&) noexcept = default;
MatchPlayer::~MatchPlayer() = default;

// At least one cell must be empty: Random takes the front of the list, and the search kinds have
// no bit to turn into a cell without one.
game::CellIndex MatchPlayer::choose(const engine::Position& position, std::uint32_t seed) {
    switch (kind_) {
        case Kind::Random: {
            const std::vector<int> bits = shuffledEmpties(position.empties(), seed);
            return engine::cellOf(bits.front());
        }
        case Kind::Greedy:
        case Kind::Depth: {
            const engine::Bits own = position.own();
            const engine::Bits other = position.other();
            int bestBit = -1;
            int best = -kInfinity;
            for (const int b : shuffledEmpties(position.empties(), seed)) {
                const engine::Bits turned = engine::kNeighbours[b] & other;
                // Greedy looks at the lead right after its move, the searcher at the lead depth moves on;
                // only a move better than the best so far matters, so the window ends there.
                const int score = -plainSearch(other & ~turned, own | engine::bitAt(b) | turned, depth_ - 1,
                                               -kInfinity, -best);
                // The strict comparison keeps the first of equal moves in the shuffled order,
                // which is how ties fall to the seed. A search cut short can't win here: with best
                // at 3, a reply worth -2 to the opponent passes the limit of -3, and the score is
                // at most 2. The test on bestBit makes sure the first cell is taken.
                if (score > best || bestBit < 0) {
                    best = score;
                    bestBit = b;
                }
            }
            return engine::cellOf(bestBit);
        }
        case Kind::Level: {
            const engine::SearchResult result = engine_->play(position, level_, seed);
            engineNodes_ += result.nodes;
            return result.move;
        }
        case Kind::Nodes: {
            // The node budget takes the place of a level here, and the seed isn't used.
            engine::Budget budget;
            budget.nodes = nodes_;
            const engine::SearchResult result = engine_->search(position, budget);
            engineNodes_ += result.nodes;
            return result.move;
        }
    }
    return -1;
}
