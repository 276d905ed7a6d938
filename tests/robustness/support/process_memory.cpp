// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Reads VmRSS and VmHWM of the running process.
#include "process_memory.h"

#include <fstream>
#include <string>

ProcessMemory ProcessMemory::now() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> memory.residentKiB;
        } else if (key == "VmHWM:") {
            status >> memory.peakKiB;
        }
        status.ignore(1 << 10, '\n');
    }
    return memory;
}
