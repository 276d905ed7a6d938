// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads the seed and the number of rounds of randomized tests from the environment.
#include "random_seed.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::uint32_t seedFromEnvironment(const char* what, std::uint32_t fallback) {
    std::uint32_t seed = fallback;
    if (const char* text = std::getenv("VARNOKEL_SEED"); text != nullptr && *text != '\0') {
        if (std::strcmp(text, "random") == 0) {
            seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        } else {
            seed = static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
        }
    }
    std::fprintf(stderr, "%s: seed %u (replay with VARNOKEL_SEED=%u)\n", what, seed, seed);
    return seed;
}

long roundsFromEnvironment(long fallback) {
    if (const char* text = std::getenv("VARNOKEL_ROUNDS"); text != nullptr) {
        const long rounds = std::strtol(text, nullptr, 10);
        if (rounds > 0) {
            return rounds;
        }
    }
    return fallback;
}
