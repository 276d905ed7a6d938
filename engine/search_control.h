// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The limits of one search: the node count against its budget, the cancel flag and the clock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "engine/budget.h"

namespace engine {

/// Counts the nodes of one search and says when it must end: at its node budget (exactly, so that a node
/// budget is reproducible), or soon after its cancel flag is set or its time is up (both are looked at every
/// `kPollInterval` nodes, well under a millisecond of search).
class SearchControl {
  public:
    static constexpr std::uint64_t kPollInterval = 256;

    explicit SearchControl(const Budget& budget);

    /// Counts one node; true when the search must end (and from then on).
    bool visit() noexcept {
        ++nodes_;
        if (nodes_ >= nextCheck_) {
            check();
        }
        return aborted_;
    }

    bool aborted() const noexcept { return aborted_; }
    std::uint64_t nodes() const noexcept { return nodes_; }
    /// About how many more nodes the budget allows: what the node budget leaves, or with a time limit
    /// only, what the time left allows at the speed so far; `unknown` when neither can tell yet. A
    /// node budget answers from node counts alone, so that it stays reproducible.
    double nodesLeft(double unknown) const noexcept;
    /// True when the budget has a time limit.
    bool timed() const noexcept { return timed_; }
    /// The share of the time limit used so far, 0 without one.
    double timeUsed() const noexcept;

  private:
    void check() noexcept;

    const std::atomic<bool>* cancel_;
    std::uint64_t nodeLimit_;
    bool counted_;
    bool timed_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::duration time_;
    std::uint64_t nodes_ = 0;
    std::uint64_t nextCheck_ = 0;
    bool aborted_ = false;
};

}  // namespace engine
