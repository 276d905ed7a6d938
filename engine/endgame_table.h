// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The exact endgame solver's table: bounds on the value of sets of empty cells, keyed by the set's hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

/// A fixed-size table of what the endgame solver proved about sets of empty cells (see `EndgameSolver`):
/// a lower and an upper bound on each set's value and the best move found, in buckets of four 16-byte
/// entries (one cache line). A set's value does not depend on the spiders around it, so one entry serves
/// every position with those empty cells. Every search starts a new generation and entries of older ones
/// count as empty, as in `TranspositionTable`, so that a search never depends on the ones before it.
class EndgameTable {
  public:
    struct Entry {
        std::uint64_t key = 0;
        std::int8_t lower = 0;
        std::int8_t upper = 0;
        std::int8_t move = -1;    ///< a cell bit, or -1 for none
        std::int8_t empties = 0;  ///< the number of empty cells of the set: what replacing the entry loses
        std::uint16_t generation = 0;
    };

    /// The table with 2^log2Buckets buckets (64 bytes each); allocates them. Throws std::bad_alloc when that
    /// fails.
    explicit EndgameTable(int log2Buckets);

    /// Starts a new search: everything stored so far is forgotten. Throws std::bad_alloc when the fresh
    /// table it takes once every 65,535 searches cannot be allocated.
    void newSearch();

    /// The entry stored for `key` in this generation, or null.
    const Entry* find(std::uint64_t key) const noexcept;

    /// Stores what a search of the set found: its value lies in [lower, upper]; narrows what an entry of
    /// the same set already holds, or else replaces the entry of the fewest empty cells (or an older one).
    void store(std::uint64_t key, int empties, int lower, int upper, int move) noexcept;

    /// The table's size in bytes.
    std::size_t bytes() const noexcept { return (mask_ + 1) * sizeof(Bucket); }

  private:
    static constexpr int kWays = 4;
    struct alignas(64) Bucket {
        Entry entries[kWays];
    };
    struct Release {
        void operator()(void* memory) const noexcept;
    };

    // Zeroed memory from the system, touched only as it is used (as the transposition table's), a bucket
    // more than asked for so that the buckets can start on a cache line; `buckets_` points there.
    void allocate();

    std::uint64_t mask_;
    std::unique_ptr<void, Release> memory_;
    Bucket* buckets_ = nullptr;
    std::uint16_t generation_ = 0;
};

}  // namespace engine
