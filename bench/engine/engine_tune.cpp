// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tunes the evaluation's weights. Fitting: self-play games at a node budget, then for each stage of the
// game a least-squares fit of the final lead on the features of the positions played, then a match of the
// fitted weights against the weights they came from; prints the weights as the table the evaluation keeps.
// Comparing: a match between two sets of weights given on the command line, the same for every stage.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluation.h"
#include "engine/position.h"
#include "match.h"
#include "match_player.h"

namespace {

constexpr int kFeatures = engine::EvalFeatures::Count;
constexpr int kStages = engine::EvalWeights::kStages;

struct Sample {
    std::array<int, kFeatures> features;
    int stage;
    int finalLead;  // for the side to move in the sample's position
};

std::uint32_t seedOf(int game, int move) {
    return static_cast<std::uint32_t>(game) * 2654435761U + static_cast<std::uint32_t>(move) * 40503U + 1U;
}

// One self-play game from `openingMoves` random moves on; every later position becomes a sample.
void selfPlay(const engine::EvalWeights& weights, std::uint64_t nodes, int game, int openingMoves,
              std::vector<Sample>& samples) {
    auto random = *MatchPlayer::fromName("random");
    auto player = MatchPlayer::withWeights("self", weights, nodes);
    engine::Position position;
    std::vector<std::pair<Sample, game::Side>> played;
    for (int move = 0; !position.isFull(); ++move) {
        if (move >= openingMoves) {
            Sample sample;
            sample.features = engine::featuresOf(position.own(), position.other()).values;
            sample.stage = engine::EvalWeights::stageOf(position.emptyCount());
            played.emplace_back(sample, position.sideToMove());
        }
        MatchPlayer& mover = move < openingMoves ? random : player;
        position = position.played(mover.choose(position, seedOf(game, move)));
    }
    const int yellowLead = position.yellowLead();
    for (auto& [sample, side] : played) {
        sample.finalLead = side == game::Side::Yellow ? yellowLead : -yellowLead;
        samples.push_back(sample);
    }
}

// Least squares with a little ridge, by Gaussian elimination on the normal equations.
std::array<double, kFeatures> fit(const std::vector<Sample>& samples, int stage) {
    std::array<std::array<double, kFeatures + 1>, kFeatures> system{};
    int count = 0;
    for (const Sample& sample : samples) {
        if (sample.stage != stage) {
            continue;
        }
        ++count;
        for (int i = 0; i < kFeatures; ++i) {
            for (int j = 0; j < kFeatures; ++j) {
                system[i][j] += double(sample.features[i]) * sample.features[j];
            }
            system[i][kFeatures] += double(sample.features[i]) * sample.finalLead;
        }
    }
    for (int i = 0; i < kFeatures; ++i) {
        system[i][i] += 1e-3 * count + 1e-9;
    }
    for (int col = 0; col < kFeatures; ++col) {
        int pivot = col;
        for (int row = col + 1; row < kFeatures; ++row) {
            if (std::fabs(system[row][col]) > std::fabs(system[pivot][col])) {
                pivot = row;
            }
        }
        std::swap(system[col], system[pivot]);
        for (int row = 0; row < kFeatures; ++row) {
            if (row != col && system[col][col] != 0) {
                const double factor = system[row][col] / system[col][col];
                for (int k = col; k <= kFeatures; ++k) {
                    system[row][k] -= factor * system[col][k];
                }
            }
        }
    }
    std::array<double, kFeatures> weights{};
    for (int i = 0; i < kFeatures; ++i) {
        weights[i] = system[i][i] != 0 ? system[i][kFeatures] / system[i][i] : 0.0;
    }
    return weights;
}

void print(const engine::EvalWeights& weights) {
    std::printf("{{\n");
    for (int stage = 0; stage < kStages; ++stage) {
        std::printf("    {");
        for (int i = 0; i < kFeatures; ++i) {
            std::printf("%s%d", i == 0 ? "" : ", ", weights.stages[stage][i]);
        }
        std::printf("},  // %d-%d empty cells\n", stage * 10 + 1, stage * 10 + 10);
    }
    std::printf("}}\n");
}

// "a,b,c,...": one weight per feature, in the order of EvalFeatures.
bool parseWeights(std::string_view text, engine::EvalWeights& weights) {
    std::array<int, kFeatures> values{};
    int n = 0;
    std::string rest(text);
    std::size_t at = 0;
    while (n < kFeatures) {
        const std::size_t comma = rest.find(',', at);
        const std::string item = rest.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || value < -10000 || value > 10000) {
            return false;
        }
        values[n++] = static_cast<int>(value);
        if (comma == std::string::npos) {
            break;
        }
        at = comma + 1;
    }
    if (n != kFeatures) {
        return false;
    }
    for (auto& stage : weights.stages) {
        stage = values;
    }
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: engine_tune [--games N] [--nodes K] [--rounds R] [--openings M]\n"
                 "       engine_tune --compare WEIGHTS WEIGHTS [--nodes K] [--openings M] [--seed S]\n"
                 "WEIGHTS: %d numbers separated by commas, in points, one per feature in the order of\n"
                 "EvalFeatures (lead, stable, decided, pending, settling, second, third, parity).\n",
                 kFeatures);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Line by line, so that a long run can be followed in a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int games = 1000;
    std::uint64_t nodes = 2000;
    int rounds = 2;
    int openings = 100;
    std::uint32_t seed = 7000;
    bool compare = false;
    engine::EvalWeights first;
    engine::EvalWeights second;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (arg == "--compare" && a + 2 < argc) {
            compare = true;
            if (!parseWeights(argv[a + 1], first) || !parseWeights(argv[a + 2], second)) {
                return usage();
            }
            a += 2;
            continue;
        }
        const long value = a + 1 < argc ? std::atol(argv[a + 1]) : 0;
        if (value <= 0) {
            return usage();
        }
        if (arg == "--games") {
            games = static_cast<int>(value);
        } else if (arg == "--nodes") {
            nodes = static_cast<std::uint64_t>(value);
        } else if (arg == "--rounds") {
            rounds = static_cast<int>(value);
        } else if (arg == "--openings") {
            openings = static_cast<int>(value);
        } else if (arg == "--seed") {
            seed = static_cast<std::uint32_t>(value);
        } else {
            return usage();
        }
        ++a;
    }
    if (compare) {
        auto a = MatchPlayer::withWeights("first", first, nodes);
        auto b = MatchPlayer::withWeights("second", second, nodes);
        const Match match(openings, 4, seed);
        const Match::Result result = match.play(a, b);
        std::printf("%d openings at %llu nodes, seed %u\n%s", openings,
                    static_cast<unsigned long long>(nodes), seed,
                    Match::table(result, "first", "second").c_str());
        return 0;
    }

    engine::EvalWeights current;
    std::printf("starting weights:\n");
    print(current);
    for (int round = 0; round < rounds; ++round) {
        std::vector<Sample> samples;
        for (int g = 0; g < games; ++g) {
            selfPlay(current, nodes, round * games + g, 8, samples);
        }
        engine::EvalWeights fitted = current;
        for (int stage = 0; stage < kStages; ++stage) {
            const std::array<double, kFeatures> weights = fit(samples, stage);
            for (int i = 0; i < kFeatures; ++i) {
                fitted.stages[stage][i] =
                    static_cast<int>(std::lround(weights[i] * engine::kPointsPerSpider));
            }
        }
        std::printf("\nround %d: %zu positions from %d games at %llu nodes; fitted weights:\n", round + 1,
                    samples.size(), games, static_cast<unsigned long long>(nodes));
        print(fitted);
        auto candidate = MatchPlayer::withWeights("fitted", fitted, nodes);
        auto incumbent = MatchPlayer::withWeights("current", current, nodes);
        const Match match(openings, 4, seed + static_cast<std::uint32_t>(round));
        const Match::Result result = match.play(candidate, incumbent);
        std::printf("%s", Match::table(result, "fitted", "current").c_str());
        const int margin = result.asYellow.marginSum + result.asRed.marginSum;
        if (margin > 0) {
            current = fitted;
            std::printf("the fitted weights take over\n");
        } else {
            std::printf("the current weights stay\n");
        }
    }
    return 0;
}
