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

/// Qt Test stops a test function after five minutes (or QTEST_FUNCTION_TIMEOUT milliseconds). When
/// VARNOKEL_ROUNDS asks for more rounds than defaultRounds, this sets QTEST_FUNCTION_TIMEOUT to five minutes
/// for each defaultRounds begun, at most INT_MAX; a QTEST_FUNCTION_TIMEOUT the user set is kept. Qt Test
/// reads the variable once, when the first test function starts: call this before QTest::qExec (the test
/// object's constructor is early enough). Precondition: defaultRounds > 0.
void allowTimeForRounds(long defaultRounds);
