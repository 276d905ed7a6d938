// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Two threads write one plain counter without a lock, both at once, so that the test suite proves
// ThreadSanitizer is active in the tsan build, with its options, and halts on the report instead of carrying
// on.
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

constexpr int kWrites = 1000;

// Volatile only so that every increment stays a load and a store of its own; it orders nothing between
// threads.
volatile long counter = 0;

// Two handshakes around the racy section. The first lets neither thread write before both run; the second
// lets neither end before both have written, so that each thread's accesses are still known when the other's
// come. Their atomics order only what lies before the first and after the second: the writes between stay
// unordered, and ThreadSanitizer must see them race whatever the scheduler does.
std::atomic<int> arrived{0};
std::atomic<int> written{0};

void meet(std::atomic<int>& handshake) {
    handshake.fetch_add(1);
    while (handshake.load() < 2) {
        std::this_thread::yield();
    }
}

void race() {
    meet(arrived);
    for (int i = 0; i < kWrites; ++i) {
        counter = counter + 1;
    }
    meet(written);
}

}  // namespace

int main() {
    std::thread other(race);
    race();
    other.join();
    // Only reached when ThreadSanitizer did not stop the program; the test fails on this line.
    std::printf("survived with %ld\n", static_cast<long>(counter));
    return 0;
}
