// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Commits one fault of a kind named on the command line, so that the test suite proves the sanitizers of the
// asan build (and the standard library's index checks) are really active and halt on the first error instead
// of carrying on.
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The operands come from the command line so that the compiler cannot fold the fault away.
int run(const char* kind, int operand) {
    if (std::strcmp(kind, "signed-overflow") == 0) {
        const int big = INT_MAX - 1 + operand;
        return big + operand;
    }
    if (std::strcmp(kind, "float-cast") == 0) {
        volatile float huge = 3.0e9f * static_cast<float>(operand);
        return static_cast<int>(huge);
    }
    if (std::strcmp(kind, "heap-overflow") == 0) {
        auto cells = std::make_unique<int[]>(4);
        return cells[3 + operand];
    }
    if (std::strcmp(kind, "vector-index") == 0) {
        // Within the allocation's capacity, so only the library's own index check sees it.
        std::vector<int> cells(4);
        cells.reserve(8);
        return cells[3 + operand];
    }
    if (std::strcmp(kind, "use-after-free") == 0) {
        int* cell = new int(operand);
        delete cell;
        return *cell;
    }
    if (std::strcmp(kind, "leak") == 0) {
        int* cell = new int(operand);
        std::printf("leaked %p\n", static_cast<void*>(cell));
        return 0;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // A failed library assertion aborts; turning the signal into an exit status lets CTest judge the test
    // by its output, as for the sanitizers' own reports.
    std::signal(SIGABRT, [](int) { _exit(134); });
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: %s signed-overflow|float-cast|heap-overflow|vector-index|use-after-free|leak\n",
                     argv[0]);
        return 2;
    }
    const int result = run(argv[1], argc - 1);
    // Only reached when the sanitizer did not stop the program; the test fails on this line.
    std::printf("survived with %d\n", result);
    return result == -1 ? 2 : 0;
}
