#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Builds the Debian package into a scratch folder and checks its contents and control fields.
#   deb_package.sh <cpack> <build folder> <expected files> <version>
set -euo pipefail
cpack=$1 build=$2 expected=$3 version=$4
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
keep_install_manifest "$build"

(cd "$build" && "$cpack" -G DEB -B "$scratch/out" >"$scratch/cpack.log") ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
arch=$(dpkg --print-architecture)
deb=$scratch/out/varnokel_${version}_$arch.deb
[[ -f $deb ]] || fail "no $(basename "$deb"); made: $(cd "$scratch/out" && ls ./*.deb 2>/dev/null)"

diff -u <(sed 's|^|./usr/|' "$expected") <(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sort) ||
  fail "package contents differ from $expected (- expected, + packaged)"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == varnokel ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture), not $arch"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Recommends) == "fonts-wine, fonts-liberation, fonts-liberation2, fonts-comic-neue, qt6-translations-l10n" ]] ||
  fail "Recommends: $(field Recommends)"

# Depends must name the package of every shared library the packaged program links.
dpkg-deb -x "$deb" "$scratch/unpacked"
depends=$(field Depends)
depends_names=" $(sed 's/ *([^)]*)//g; s/,/ /g; s/|/ /g' <<<"$depends") "
# (Every reader in these pipelines reads to the end: an early exit would fail the pipeline with SIGPIPE.)
for lib in $(readelf -d "$scratch/unpacked/usr/bin/varnokel" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldconfig -p | awk -v lib="$lib" '$1 == lib && !seen++ {print $NF}')
  [[ -n $path ]] || fail "$lib is not a known system library"
  # With the merged /usr, dpkg may know a library by its /lib path or by the path it resolves to.
  owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null | awk -F: 'NR == 1 {print $1}')
  [[ -n $owner ]] || fail "no package owns $path"
  [[ $depends_names == *" $owner "* ]] || fail "Depends lacks $owner (for $lib): $depends"
done
# Debian's package checker on the installed copyright file (machine-readable, GPL referring to the system's
# copy of the licence, a copyright notice); its other findings concern a Debian source package's own files.
command -v lintian >/dev/null || fail "lintian is missing (tools/setup.sh test installs it)"
findings=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
grep -i 'copyright' <<<"$findings" && fail "lintian finds fault with the copyright file"
[[ -f $scratch/unpacked/usr/share/doc/varnokel/copyright ]] || fail "the package has no copyright file"
head -n 1 "$scratch/unpacked/usr/share/doc/varnokel/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
echo "package contents and control fields as expected"
echo "Depends: $depends"
