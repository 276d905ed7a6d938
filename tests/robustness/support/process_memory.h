// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The resident and peak memory of this process, read from the kernel, for the long-play measurements.
#pragma once

/// Figures of this process in KiB, from /proc/self/status; 0 where the kernel does not report them.
struct ProcessMemory {
    long residentKiB = 0;  ///< VmRSS: resident now
    long peakKiB = 0;      ///< VmHWM: the highest resident figure so far

    static ProcessMemory now();
};
