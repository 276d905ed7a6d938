#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Builds the libFuzzer targets (fuzz preset, clang) and runs each for a bounded time.
#   tools/fuzz.sh [seconds per target, default 60] [target ...]   (VARNOKEL_JOBS=n builds with n jobs)
# Each target starts from its committed corpus fuzz/corpus/<name without fuzz_> and writes what it finds to
# build/fuzz/found/<name>, so the committed corpora stay small. A crash stops the run with the reproducer's
# path; replay it with build/fuzz/fuzz/<target> <file>.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
seconds=${1:-60}
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${VARNOKEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for t in build/fuzz/fuzz/fuzz_*; do
    [[ -x $t && -f $t ]] && targets+=("$(basename "$t")")
  done
fi

export QT_QPA_PLATFORM=offscreen
for t in "${targets[@]}"; do
  corpus=fuzz/corpus/${t#fuzz_}
  found=build/fuzz/found/$t
  mkdir -p "$found"
  echo "== $t for ${seconds}s"
  log=build/fuzz/found/$t.log
  if ! build/fuzz/fuzz/"$t" "$found" "$corpus" -max_total_time="$seconds" -artifact_prefix="build/fuzz/found/$t-" \
      -print_final_stats=1 >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$t failed; the full log is $log" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done ' "$log"
done
