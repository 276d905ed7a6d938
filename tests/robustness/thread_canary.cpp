// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Two threads write one plain counter without a lock, so that the test suite proves ThreadSanitizer is active
// in the tsan build, with its options, and halts on the report instead of carrying on.
#include <cstdio>
#include <thread>

namespace {

long counter = 0;

}  // namespace

int main() {
    std::thread other([] {
        for (int i = 0; i < 1000; ++i) {
            ++counter;
        }
    });
    for (int i = 0; i < 1000; ++i) {
        ++counter;
    }
    other.join();
    // Only reached when ThreadSanitizer did not stop the program; the test fails on this line.
    std::printf("survived with %ld\n", counter);
    return 0;
}
