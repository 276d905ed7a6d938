// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads the seed and the number of rounds of randomized tests from the environment, and gives Qt Test the
// time that many rounds need.
#include "random_seed.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

void allowTimeForRounds(long defaultRounds) {
    if (defaultRounds <= 0 || std::getenv("QTEST_FUNCTION_TIMEOUT") != nullptr) {
        return;
    }
    const long rounds = roundsFromEnvironment(defaultRounds);
    if (rounds <= defaultRounds) {
        return;
    }
    constexpr long long fiveMinutes = 5 * 60 * 1000;
    // Rounded up, without forming rounds + defaultRounds, which may overflow.
    const long long spans = rounds / defaultRounds + (rounds % defaultRounds != 0 ? 1 : 0);
    const long long milliseconds = spans > INT_MAX / fiveMinutes ? INT_MAX : spans * fiveMinutes;
    setenv("QTEST_FUNCTION_TIMEOUT", std::to_string(milliseconds).c_str(), 0);
}
