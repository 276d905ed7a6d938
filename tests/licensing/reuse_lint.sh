#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Runs Debian's REUSE checker over the tracked files: every file has a licence and a copyright (its own header
# or packaging/copyright, read as a machine-readable copyright file), and every licence named has its text.
#   reuse_lint.sh <source folder>
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 77; }
command -v reuse >/dev/null || { echo "FAIL: reuse is missing (tools/setup.sh test installs it)" >&2; exit 1; }
reuse lint
