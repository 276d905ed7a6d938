#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Checks that every command of the desktop entry (its Exec line and each action's) is one the program takes,
# as a launcher runs it without a file: with --version added, the program reads the command line, needs no
# display and ends with status 0; and that the entry offers playing against the computer.
#   desktop_commands.sh <executable> <desktop entry>
set -euo pipefail
program=$1 desktop=$2

grep -q '^Actions=.*play-against-computer;' "$desktop" ||
  { echo "FAIL: the entry lists no play-against-computer action" >&2; exit 1; }
sed -n '/^\[Desktop Action play-against-computer\]/,/^\[/p' "$desktop" |
  grep -qx 'Name=Play against the computer' ||
  { echo "FAIL: the action is not named \"Play against the computer\"" >&2; exit 1; }

count=0
while IFS= read -r command; do
  read -r -a words <<<"$command"
  # A launcher started without a file drops the file and URL field codes (%f, %F, %u, %U) from the command.
  for i in "${!words[@]}"; do
    [[ ${words[i]} != %[fFuU] ]] || unset 'words[i]'
  done
  words=("${words[@]}")
  [[ ${words[0]} == varnokel ]] || { echo "FAIL: Exec=$command does not start the game" >&2; exit 1; }
  if ! out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${words[@]:1}" --version 2>&1); then
    echo "FAIL: Exec=$command is refused: $out" >&2
    exit 1
  fi
  [[ $out == "varnokel "* ]] || { echo "FAIL: Exec=$command printed '$out'" >&2; exit 1; }
  count=$((count + 1))
done < <(sed -n 's/^Exec=//p' "$desktop")
((count >= 2)) || { echo "FAIL: $count commands in the entry" >&2; exit 1; }
echo "$count commands of the desktop entry are taken"
