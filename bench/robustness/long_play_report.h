// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// What a long-play benchmark reports: its figures, or the fault it met with the seed that replays it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "process_memory.h"

/// Reports the games and events played and the memory before and after them, or, when `fault` is set, marks
/// the run as failed with the seed that replays it.
inline void reportLongPlay(benchmark::State& state, std::uint32_t seed, const std::string& fault, long games,
                           long events, const ProcessMemory& before, const ProcessMemory& after) {
    if (!fault.empty()) {
        std::ostringstream text;
        text << "seed " << seed << ": " << fault;
        state.SkipWithError(text.str().c_str());
        return;
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["events"] = static_cast<double>(events);
    state.counters["peak_before_KiB"] = static_cast<double>(before.peakKiB);
    state.counters["peak_after_KiB"] = static_cast<double>(after.peakKiB);
    state.counters["rss_growth_KiB"] = static_cast<double>(after.residentKiB - before.residentKiB);
}
