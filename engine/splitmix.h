// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// splitmix64: well-spread 64-bit values from a counter, the same with every compiler and standard library.
#pragma once

#include <cstdint>

namespace engine {

/// splitmix64's value for the counter `x`.
constexpr std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

/// The next value of the splitmix64 sequence whose counter is `state`; advances the counter.
constexpr std::uint64_t nextSplitmix64(std::uint64_t& state) {
    const std::uint64_t value = splitmix64(state);
    state += 0x9e3779b97f4a7c15ULL;
    return value;
}

}  // namespace engine
