#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Sets up a Debian 12 machine for the game, builds it and either starts it or runs every test.
#   tools/setup.sh play   install what is missing, build (Release) and start the game
#   tools/setup.sh test   install what is missing, build and run every test headless, once in the Release
#                         build and once more under AddressSanitizer and UndefinedBehaviorSanitizer, then
#                         the tests that start threads under ThreadSanitizer
# Both are idempotent: installed packages and an existing build are reused.
set -euo pipefail

mode=${1:-play}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

# What the game needs to build and run, and what its tests need on top: qt6-l10n-tools (lupdate, lrelease)
# builds the translations, and qt6-translations-l10n holds Qt's own, which the game loads beside its own.
play_packages=(cmake make g++ qt6-base-dev libgl-dev qt6-wayland qt6-l10n-tools qt6-translations-l10n
               fonts-liberation fonts-liberation2 fonts-comic-neue fonts-wine)
# qt6-tools-dev and libqt6opengl6-dev (which QUiLoader's CMake package needs) build the Designer plugin and its test;
# libxml2-utils, shared-mime-info and libglib2.0-bin (xmllint, update-mime-database, gio) check the game record's
# MIME type; fonts-wqy-microhei has the Japanese and Chinese glyphs the tests of those languages show.
test_packages=(libbenchmark-dev xvfb openbox libxres1 xdotool x11-utils imagemagick
               desktop-file-utils appstream dpkg-dev file valgrind clang libclang-rt-14-dev reuse lintian
               libxml2-utils shared-mime-info libglib2.0-bin
               weston dbus-bin dbus-daemon at-spi2-core python3-pyatspi
               qt6-tools-dev libqt6opengl6-dev fonts-wqy-microhei)

case "$mode" in
  play) wanted=("${play_packages[@]}") ;;
  test) wanted=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "Missing Debian packages. Run this as root, then run $0 $mode again:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)

case "$mode" in
  play)
    cmake --preset release >/dev/null
    cmake --build --preset release --parallel "$jobs"
    exec build/release/app/varnokel
    ;;
  test)
    # Every build runs even when an earlier one fails, so one run shows every failure; the exit status is
    # that of the worst.
    status=0
    cmake --preset release >/dev/null
    cmake --build --preset release --parallel "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --preset release --parallel "$jobs" || status=1
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel "$jobs"
    ctest --preset asan --parallel "$jobs" || status=1
    # ThreadSanitizer: only the tests labelled threads, and only what they need is built.
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan --parallel "$jobs"
    ctest --preset tsan --parallel "$jobs" || status=1
    exit "$status"
    ;;
esac
