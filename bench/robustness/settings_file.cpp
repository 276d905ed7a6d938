// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The cost of the stored choices on the window's thread: reading the settings file at start-up and storing a
// menu choice, for a file of the game's own and for one grown to 100 MB (100,000 keys of 1,000 characters
// beside the choices), with the process's peak memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "app/play_settings.h"
#include "process_memory.h"

namespace {

bool writeOwnFile(const QString& path) {
    QFile file(path);
    const QByteArray own = "[General]\ncomputer=red\nlevel=hard\n";
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(own) == own.size();
}

// The game's choice first, then the keys of other programs (the read limit keeps the choice); written line
// by line, so that no copy of it stays in this process's memory.
bool writeHugeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("[General]\ncomputer=red\n") < 0) {
        return false;
    }
    const QByteArray value(1000, 'v');
    for (int i = 0; i < 100'000; ++i) {
        const QByteArray line = "key" + QByteArray::number(i) + '=' + value + '\n';
        if (file.write(line) != line.size()) {
            return false;
        }
    }
    // On the disk, as a file of earlier runs is: a store's own flush then waits for no other data.
    return file.flush() && ::fsync(file.handle()) == 0;
}

using FileWriter = bool (*)(const QString& path);

// The peak memory from here on: the kernel's high-water mark of the resident memory starts again at what is
// resident now.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

void reportPeak(benchmark::State& state) {
    state.counters["peak_MiB"] = static_cast<double>(ProcessMemory::now().peakKiB) / 1024.0;
}

// Start-up: the choices read from the file.
void readChoices(benchmark::State& state, FileWriter writeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("varnokel.conf"));
    if (!dir.isValid() || !writeFile(path)) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    resetPeak();
    for (auto _ : state) {
        const app::PlaySettings settings(path, nullptr);
        benchmark::DoNotOptimize(settings.stored());
    }
    reportPeak(state);
}

// Menu choices after starting with the file: the strength stored, every iteration another; the first
// replaces a huge file with the game's own.
void storeChoice(benchmark::State& state, FileWriter writeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("varnokel.conf"));
    if (!dir.isValid() || !writeFile(path)) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    resetPeak();
    app::PlaySettings settings(path, nullptr);
    int n = 0;
    for (auto _ : state) {
        settings.storeLevel(engine::Level(++n % 3));
    }
    reportPeak(state);
}

// The first menu choice after starting with the huge file, which it replaces: each iteration with the huge
// file written again beforehand, outside the time.
void firstStoreAfterHugeFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("varnokel.conf"));
    resetPeak();
    std::optional<app::PlaySettings> settings;
    for (auto _ : state) {
        state.PauseTiming();
        settings.reset();  // waits for the file it replaced to be removed
        if (!writeHugeFile(path)) {
            state.SkipWithError("cannot write the settings file");
            break;
        }
        settings.emplace(path, nullptr);
        state.ResumeTiming();
        settings->storeLevel(engine::Level::Hard);
    }
    reportPeak(state);
}

}  // namespace

BENCHMARK_CAPTURE(readChoices, ownFile, writeOwnFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readChoices, hugeFile, writeHugeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storeChoice, ownFile, writeOwnFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(storeChoice, afterHugeFile, writeHugeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstStoreAfterHugeFile)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
