#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Starts the program on a private X server and checks that the desktop entry's StartupWMClass is the class the
# window really carries, so that docks and task bars group the window under the entry.
#   window_class.sh <executable> <desktop entry>
set -euo pipefail
program=$1 desktop=$2
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup.sh test installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display and tell us its number.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 number <"$scratch/display" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number QT_QPA_PLATFORM=xcb

"$program" >"$scratch/program.log" 2>&1 &
pids+=($!)

# The top-level window that has a WM_CLASS is listed as: 0x... "title": ("instance" "class") ...
class=""
for _ in $(seq 100); do
  class=$(xwininfo -root -children | sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p')
  [[ -z $class ]] || break
  sleep 0.1
done
[[ -n $class ]] || { cat "$scratch/program.log" >&2; echo "FAIL: no window with a WM_CLASS appeared" >&2; exit 1; }
[[ $(wc -l <<<"$class") -eq 1 ]] || { echo "FAIL: more than one window class: $class" >&2; exit 1; }

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ $class == "$expected" ]] || { echo "FAIL: the window's class is '$class', StartupWMClass is '$expected'" >&2; exit 1; }
echo "window class $class matches StartupWMClass"
