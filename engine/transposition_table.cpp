// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The transposition table's lookup and replacement.
#include "engine/transposition_table.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace engine {

static_assert(std::is_trivially_copyable_v<TranspositionTable::Entry>);

void TranspositionTable::Release::operator()(Bucket* buckets) const noexcept {
    std::free(buckets);
}

TranspositionTable::TranspositionTable(int log2Buckets)
    : buckets_(static_cast<Bucket*>(std::calloc(std::size_t{1} << log2Buckets, sizeof(Bucket)))),
      mask_((std::uint64_t{1} << log2Buckets) - 1) {
    if (!buckets_) {
        throw std::bad_alloc();
    }
}

void TranspositionTable::newSearch() noexcept {
    // Generation 0 marks never-written entries. After 255 searches the stamps would come round again, so
    // the table is wiped then and old entries cannot come back to life.
    if (generation_ == 255) {
        std::fill_n(buckets_.get(), mask_ + 1, Bucket{});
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
