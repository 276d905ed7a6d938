// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The transposition table: what earlier visits of a position found, keyed by its Zobrist hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

/// A fixed-size table of search results in buckets of two 16-byte entries. Every search starts a new
/// generation, and entries of older generations count as empty, so that what one search finds never depends
/// on the searches before it (a node budget then gives the same move every time).
class TranspositionTable {
  public:
    /// How a stored score relates to the true value.
    enum class Bound : std::uint8_t { None, Lower, Upper, Exact };

    /// Whether a stored score of this bound settles a node searched with window (alpha, beta) without a
    /// search: an exact score, or a bound beyond the window.
    static constexpr bool settles(Bound bound, int score, int alpha, int beta) noexcept {
        return bound == Bound::Exact || (bound == Bound::Lower && score >= beta) ||
               (bound == Bound::Upper && score <= alpha);
    }

    /// How the best score a search with window (alpha, beta) found relates to the node's true value.
    static constexpr Bound boundOf(int best, int alpha, int beta) noexcept {
        return best >= beta ? Bound::Lower : best > alpha ? Bound::Exact : Bound::Upper;
    }

    /// One stored result. `move` is a cell bit, or -1 for none.
    struct Entry {
        std::uint64_t key = 0;
        std::int16_t score = 0;
        std::int8_t move = -1;
        std::int8_t depth = 0;
        Bound bound = Bound::None;
        std::uint16_t generation = 0;
    };

    /// The table with 2^log2Buckets buckets; allocates them. Throws std::bad_alloc when that fails.
    explicit TranspositionTable(int log2Buckets);

    /// Starts a new search: everything stored so far is forgotten. Throws std::bad_alloc when the fresh
    /// table it takes once every 65,535 searches cannot be allocated.
    void newSearch();

    /// The entry stored for `key` in this generation, or null.
    const Entry* find(std::uint64_t key) const noexcept;

    /// Stores a result, replacing the same position or else the shallower (or older) entry of its bucket.
    void store(std::uint64_t key, int score, int move, int depth, Bound bound) noexcept;

  private:
    struct Bucket {
        Entry entries[2];
    };
    struct Release {
        void operator()(Bucket* buckets) const noexcept;
    };

    // From calloc: the system hands out zeroed pages as they are first touched, so a large table costs
    // nothing until the search uses it, and a never-written entry reads as empty (generation 0).
    static Bucket* allocate(std::size_t count);

    std::unique_ptr<Bucket[], Release> buckets_;
    std::uint64_t mask_;
    std::uint16_t generation_ = 0;
};

}  // namespace engine
