// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The transposition table's lookup and replacement.
#include "engine/transposition_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <type_traits>

namespace engine {

static_assert(std::is_trivially_copyable_v<TranspositionTable::Entry> && sizeof(TranspositionTable::Entry) == 16);

void TranspositionTable::Release::operator()(Bucket* buckets) const noexcept {
    std::free(buckets);
}

TranspositionTable::Bucket* TranspositionTable::allocate(std::size_t count) {
    auto* buckets = static_cast<Bucket*>(std::calloc(count, sizeof(Bucket)));
    if (buckets == nullptr) {
        throw std::bad_alloc();
    }
    return buckets;
}

TranspositionTable::TranspositionTable(int log2Buckets)
    : buckets_(allocate(std::size_t{1} << log2Buckets)), mask_((std::uint64_t{1} << log2Buckets) - 1) {}

void TranspositionTable::newSearch() {
    // Generation 0 marks never-written entries. When the stamps would come round again, a fresh zeroed
    // table replaces the old one, so that old entries cannot come back to life; unlike wiping it in place
    // this costs next to nothing up front, and a stop is never kept waiting.
    if (generation_ == std::numeric_limits<std::uint16_t>::max()) {
        buckets_.reset(allocate(mask_ + 1));
        generation_ = 0;
    }
    ++generation_;
}

const TranspositionTable::Entry* TranspositionTable::find(std::uint64_t key) const noexcept {
    const Bucket& bucket = buckets_[key & mask_];
    for (const Entry& entry : bucket.entries) {
        if (entry.key == key && entry.generation == generation_) {
            return &entry;
        }
    }
    return nullptr;
}

void TranspositionTable::store(std::uint64_t key, int score, int move, int depth, Bound bound) noexcept {
    Bucket& bucket = buckets_[key & mask_];
    Entry* slot = nullptr;
    for (Entry& entry : bucket.entries) {
        if (entry.key == key && entry.generation == generation_) {
            slot = &entry;
            break;
        }
    }
    if (slot == nullptr) {
        Entry& first = bucket.entries[0];
        Entry& second = bucket.entries[1];
        const auto worth = [&](const Entry& entry) {
            return entry.generation == generation_ ? entry.depth : -1;
        };
        slot = worth(first) <= worth(second) ? &first : &second;
    } else if (slot->depth > depth && bound != Bound::Exact && move < 0) {
        return;
    }
    if (move < 0 && slot->key == key && slot->generation == generation_) {
        move = slot->move;
    }
    *slot = Entry{key,
                  static_cast<std::int16_t>(score),
                  static_cast<std::int8_t>(move),
                  static_cast<std::int8_t>(std::clamp(depth, 0, 127)),
                  bound,
                  generation_};
}

}  // namespace engine
