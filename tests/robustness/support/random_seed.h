// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The seed of a randomized test: fixed by default so that runs repeat, chosen by the environment to replay a
// failure or to explore, and always printed.
#pragma once

#include <cstdint>

/// VARNOKEL_SEED when it is set (a decimal number, or "random" for one taken from the clock), otherwise
/// fallback. Prints "<what>: seed N (replay with VARNOKEL_SEED=N)" to standard error.
std::uint32_t seedFromEnvironment(const char* what, std::uint32_t fallback);

/// VARNOKEL_ROUNDS when it is set to a positive number, otherwise fallback: how many random cases to run.
long roundsFromEnvironment(long fallback);
