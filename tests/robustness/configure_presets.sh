#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Configures the source tree with each named preset into a scratch folder, so that a configuration the test
# command never builds (the fuzz build has no tests, for one) cannot silently stop configuring.
#   configure_presets.sh <cmake> <source folder> <preset>...
set -euo pipefail
cmake=$1 source=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for preset in "$@"; do
  if "$cmake" -S "$source" -B "$scratch/$preset" --preset "$preset" >"$scratch/$preset.log" 2>&1; then
    echo "$preset: configures"
  else
    cat "$scratch/$preset.log" >&2
    echo "FAIL: the $preset preset does not configure" >&2
    status=1
  fi
done
exit "$status"
