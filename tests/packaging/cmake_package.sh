#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Installs the border library's development files into a scratch prefix, checks the tree, and builds and
# runs a small program of someone else's against it with find_package(MorphBorder).
#   cmake_package.sh <cmake> <build folder> <consumer source folder> <generator> cxx=<compile flags> link=<link flags>
# The consumer is built with the build's own flags, so that a sanitizer build's library links.
set -euo pipefail
cmake=$1 build=$2 consumer=$3 generator=$4 cxx_flags=${5#cxx=} link_flags=${6#link=}
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
keep_install_manifest "$build"

prefix=$scratch/prefix
"$cmake" --install "$build" --component border_development --prefix "$prefix" >/dev/null

libdir=$(cd "$prefix" && ls -d lib*/cmake/MorphBorder | sed 's|/cmake/MorphBorder||')
for file in include/border/morph_border.h include/border/border_host.h include/border/image_surface.h \
            "$libdir/libvarnokel_border.a" "$libdir/cmake/MorphBorder/MorphBorderConfig.cmake" \
            "$libdir/cmake/MorphBorder/MorphBorderConfigVersion.cmake" \
            "$libdir/cmake/MorphBorder/MorphBorderTargets.cmake"; do
  [[ -f $prefix/$file ]] || fail "$file is not installed"
done
# The drawing layer's own headers stay inside.
for internal in band_surface.h bitmap_info_header.h checked_math.h drawing_state.h gradient_strip.h side_region.h \
                widget_host.h; do
  [[ ! -e $prefix/include/border/$internal ]] || fail "the internal header $internal is installed"
done
# Nothing of the game comes with it.
[[ ! -e $prefix/bin && ! -e $prefix/share ]] || fail "the development files install more: $(ls "$prefix")"

"$cmake" -S "$consumer" -B "$scratch/consumer" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags" \
  >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "the consumer does not configure"; }
"$cmake" --build "$scratch/consumer" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; fail "the consumer does not build"; }
QT_QPA_PLATFORM=offscreen "$scratch/consumer/framed" || fail "the consumer's window shows no frame"
echo "the installed MorphBorder package builds and frames a window"
