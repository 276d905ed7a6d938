// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The limits of one search.
#include "engine/search_control.h"

#include <algorithm>
#include <limits>

namespace engine {

// A node budget of 0 becomes the largest 64-bit count, so check() needs no special case for it.
// The clock starts at construction, not at the first node.
SearchControl::SearchControl(const Budget& budget)
    : cancel_(budget.cancel),
      nodeLimit_(budget.nodes != 0 ? budget.nodes : std::numeric_limits<std::uint64_t>::max()),
      counted_(budget.nodes != 0),
      timed_(budget.time.count() > 0),
      start_(std::chrono::steady_clock::now()),
      time_(budget.time) {}

double SearchControl::timeUsed() const noexcept {
    if (!timed_) {
        return 0.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_) /
           std::chrono::duration<double>(time_);
}

double SearchControl::nodesLeft(double unknown) const noexcept {
    if (counted_) {
        // The min keeps the unsigned subtraction from wrapping if nodes_ has passed the limit.
        return static_cast<double>(nodeLimit_ - std::min(nodes_, nodeLimit_));
    }
    if (!timed_) {
        return std::numeric_limits<double>::infinity();
    }
    const double used = timeUsed();
    if (used <= 0.0 || nodes_ < 1000) {
        return unknown;
    }
    // Speed so far times the time left: 10,000 nodes in a quarter of the time give 10,000 * 0.75 /
    // 0.25 = 30,000 more.
    return static_cast<double>(nodes_) * std::max(0.0, 1.0 - used) / used;
}

void SearchControl::check() noexcept {
    // Called at the node budget itself or at the next poll, whichever comes first.
    if (nodes_ >= nodeLimit_) {
        aborted_ = true;
    } else if ((cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
               (timed_ && std::chrono::steady_clock::now() - start_ >= time_)) {
        aborted_ = true;
    }
    // The cap makes a check land exactly on the limit: for 1000 nodes, checks fall at 1, 257, 513,
    // 769 and 1000.
    nextCheck_ = std::min(nodes_ + kPollInterval, nodeLimit_);
}

}  // namespace engine
