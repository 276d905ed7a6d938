// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The endgame table's lookup and replacement.
#include "engine/endgame_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace engine {

// The fields take 14 bytes, padded to 16, so that four entries fill a 64-byte bucket exactly.
static_assert(std::is_trivially_copyable_v<EndgameTable::Entry> && sizeof(EndgameTable::Entry) == 16);

void EndgameTable::Release::operator()(void* memory) const noexcept {
    std::free(memory);
}

void EndgameTable::allocate() {
    // The mask is one less than the bucket count, so this is all the buckets plus the spare one:
    // 32,769 for a mask of 32,767.
    const std::size_t count = static_cast<std::size_t>(mask_) + 2;
    void* memory = std::calloc(count, sizeof(Bucket));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // The old table is freed here, after the new one is in hand, so a failed allocation leaves it
    // intact.
    memory_.reset(memory);
    std::size_t space = count * sizeof(Bucket);
    // Aligning skips at most 63 bytes, which the spare bucket covers. The raw pointer stays in
    // `memory_`, as free needs it.
    buckets_ = static_cast<Bucket*>(std::align(alignof(Bucket), sizeof(Bucket), memory, space));
}

EndgameTable::EndgameTable(int log2Buckets) : mask_((std::uint64_t{1} << log2Buckets) - 1) {
    allocate();
}

void EndgameTable::newSearch() {
    // As in the transposition table: a fresh zeroed table before the generation stamps come round again.
    if (generation_ == std::numeric_limits<std::uint16_t>::max()) {
        // Allocating comes first: if it throws, the stamp stays at its maximum and the next call
        // tries again.
        allocate();
        generation_ = 0;
    }
    // Zeroed entries carry stamp 0, so the first search must run under stamp 1 for them to count
    // as empty.
    ++generation_;
}

const EndgameTable::Entry* EndgameTable::find(std::uint64_t key) const noexcept {
    const Bucket& bucket = buckets_[key & mask_];
    for (const Entry& entry : bucket.entries) {
        if (entry.key == key && entry.generation == generation_) {
            return &entry;
        }
    }
    return nullptr;
}

void EndgameTable::store(std::uint64_t key, int empties, int lower, int upper, int move) noexcept {
    Bucket& bucket = buckets_[key & mask_];
    Entry* slot = nullptr;
    for (Entry& entry : bucket.entries) {
        if (entry.key == key && entry.generation == generation_) {
            // Both intervals hold for the same set, so their overlap does too: [3, 20] and [-5,
            // 12] leave [3, 12].
            lower = std::max(lower, int{entry.lower});
            upper = std::min(upper, int{entry.upper});
            if (move < 0) {
                move = entry.move;
            }
            slot = &entry;
            break;
        }
    }
    if (slot == nullptr) {
        // Stale entries rank below every current one: among 9, 5, stale and 7 empty cells the
        // stale one goes.
        const auto worth = [&](const Entry& entry) {
            return entry.generation == generation_ ? int{entry.empties} : -1;
        };
        slot = &bucket.entries[0];
        for (Entry& entry : bucket.entries) {
            if (worth(entry) < worth(*slot)) {
                slot = &entry;
            }
        }
    }
    *slot = Entry{key,
                  static_cast<std::int8_t>(lower),
                  static_cast<std::int8_t>(upper),
                  static_cast<std::int8_t>(move),
                  static_cast<std::int8_t>(empties),
                  generation_};
}

}  // namespace engine
