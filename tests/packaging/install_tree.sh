#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Installs into a scratch DESTDIR under a non-standard prefix and checks the tree, its cross-references and
# that the install manifest removes everything again.
#   install_tree.sh <cmake> <build folder> <expected files>
set -euo pipefail
cmake=$1 build=$2 expected=$3
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
keep_install_manifest "$build"

prefix=/opt/varnokel
root=$scratch/root
DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >/dev/null

# Exactly the expected files, all under the prefix: relative destinations, nothing extra, nothing missing.
diff -u <(sed "s|^|${prefix#/}/|" "$expected") <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) ||
  fail "installed tree differs from $expected (- expected, + installed)"

top=$root$prefix
kind=$(file -b "$top/bin/varnokel")
[[ $kind == ELF*executable* ]] || fail "bin/varnokel is not an executable: $kind"
if readelf -d "$top/bin/varnokel" | grep -E '\((RPATH|RUNPATH)\)'; then
  fail "the installed executable carries a library search path"
fi
for size in 16 32 48 64 128 256; do
  icon=$top/share/icons/hicolor/${size}x${size}/apps/org.varnokel.Varnokel.png
  kind=$(file -b "$icon")
  [[ $kind == "PNG image data, $size x $size,"* ]] || fail "${size}x${size} icon is not a $size x $size PNG: $kind"
done

# The desktop entry must start the installed program and name the installed icon; the metainfo must launch
# the installed desktop entry.
desktop=$top/share/applications/org.varnokel.Varnokel.desktop
key() { sed -n "s/^$1=//p" "$desktop"; }
# The entry's own command and each action's start the installed program.
while read -r program _; do
  [[ -f $top/bin/$program && -x $top/bin/$program ]] || fail "Exec=$program... is not the installed executable"
done < <(key Exec)
[[ $(key Icon) == org.varnokel.Varnokel ]] || fail "Icon=$(key Icon) is not the installed icon name"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
  "$top/share/metainfo/org.varnokel.Varnokel.metainfo.xml")
[[ -f $top/share/applications/$launchable ]] || fail "the metainfo launches '$launchable', which is not installed"

# The metainfo names the icon by its installed name, with the size of the largest rendering installed.
metainfo=$top/share/metainfo/org.varnokel.Varnokel.metainfo.xml
largest=$(cd "$top/share/icons/hicolor" && ls -d *x*/apps/org.varnokel.Varnokel.png | sed 's/x.*//' | sort -n | tail -1)
grep -q "<icon type=\"stock\" width=\"$largest\" height=\"$largest\">org.varnokel.Varnokel</icon>" "$metainfo" ||
  fail "the metainfo does not name the ${largest}x$largest icon"

# Uninstalling is removing what the manifest lists (it names the files without the DESTDIR).
sed "s|^|$root|" "$manifest" | xargs -d '\n' rm --
left=$(find "$root" ! -type d)
[[ -z $left ]] || fail "files left after removing the manifest's entries: $left"
echo "installed tree and uninstall manifest as expected"
