#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Runs Debian's validators over the desktop entry and the AppStream metainfo, and checks that the metainfo
# has a release entry for the version being built and the project's licences; then builds a MIME database
# from the record type's package alone and checks that it maps a saved record to the type, by its name and by
# its first line, and that the desktop entry opens that type with the file as its argument; last, that every
# language the game is translated into has its own texts in all three files.
#   validate_entries.sh <folder holding all three> <version>
set -euo pipefail
dir=$1 version=$2
for tool in desktop-file-validate appstreamcli xmllint update-mime-database gio; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup.sh test installs it)" >&2; exit 1; }
done
# desktop-file-validate exits 0 on mere warnings; treat anything it prints as a failure.
out=$(desktop-file-validate "$dir/org.varnokel.Varnokel.desktop" 2>&1)
[[ -z $out ]] || { echo "FAIL: desktop-file-validate: $out" >&2; exit 1; }
appstreamcli validate --no-net "$dir/org.varnokel.Varnokel.metainfo.xml"
grep -q "<release version=\"$version\"" "$dir/org.varnokel.Varnokel.metainfo.xml" ||
  { echo "FAIL: the metainfo has no release entry for version $version" >&2; exit 1; }
# appstreamcli accepts a metainfo without a project licence; software centres then show none.
licences=$(sed -n 's:.*<\(project_license\|metadata_license\)>\(.*\)</.*:\1=\2:p' "$dir/org.varnokel.Varnokel.metainfo.xml" |
  sort | tr '\n' ' ')
[[ $licences == "metadata_license=CC0-1.0 project_license=GPL-3.0-or-later " ]] ||
  { echo "FAIL: the metainfo's licences are '$licences'" >&2; exit 1; }

# The record type: well-formed XML, which update-mime-database takes without a word.
mime=$dir/org.varnokel.Varnokel.mime.xml
xmllint --noout "$mime"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[[ $type == application/x-varnokel-game ]] || { echo "FAIL: the MIME package defines '$type'" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages" "$scratch/home"
cp "$mime" "$scratch/mime/packages/"
# The scratch database only, ahead of the system's (which defines text/plain, the type's parent).
lookup=(env XDG_DATA_DIRS="$scratch:/usr/share" XDG_DATA_HOME="$scratch/home")
out=$("${lookup[@]}" update-mime-database "$scratch/mime" 2>&1) ||
  { echo "FAIL: update-mime-database: $out" >&2; exit 1; }
[[ -z $out ]] || { echo "FAIL: update-mime-database: $out" >&2; exit 1; }

# A record is known by its first line whatever its name, LF or CRLF, with or without a byte order mark, and by
# its extension whatever it holds; a text that only begins like one is plain text.
record='# Varnokel game record\nFormat: 1\nYellow: person\nRed: computer hard\nResult: unfinished after 1 move\n\n1. e5\n'
# shellcheck disable=SC2059  # the record is the format
{
  printf "$record" >"$scratch/saved-game"
  printf "$record" | sed 's/$/\r/' >"$scratch/from-windows"
  printf '\357\273\277'"$record" >"$scratch/with-byte-order-mark"
}
printf 'not yet saved\n' >"$scratch/draft.varnokel"
printf '# Varnokel game recordings, a list\n' >"$scratch/notes"
content_type() {
  "${lookup[@]}" gio info -a standard::content-type "$1" 2>&1 | sed -n 's/^ *standard::content-type: //p'
}
for sample in saved-game from-windows with-byte-order-mark draft.varnokel notes; do
  want=$type
  [[ $sample != notes ]] || want=text/plain
  got=$(content_type "$scratch/$sample")
  [[ $got == "$want" ]] || { echo "FAIL: $sample is taken for '$got', not $want" >&2; exit 1; }
done

# The desktop entry offers the game for the type and gives it the file (a launcher drops %f without one).
desktop=$dir/org.varnokel.Varnokel.desktop
grep -qx "MimeType=$type;" "$desktop" || { echo "FAIL: the desktop entry's MimeType is not $type;" >&2; exit 1; }
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")
[[ " $exec_line " == *" %f "* ]] || { echo "FAIL: Exec=$exec_line takes no file (%f)" >&2; exit 1; }

# The languages the game is translated into. Each has, in its own words: the desktop entry's generic name,
# comment and keywords and the name of its action; the metainfo's summary and every paragraph of its description;
# and the record type's comment. A text left out, empty or still the English one shows up here.
languages=(de fr es it pt_BR nl pl cs sv ru ja zh_CN)
metainfo=$dir/org.varnokel.Varnokel.metainfo.xml
section() { sed -n "/^\[$1\]/,/^\[/p" "$desktop"; }
# The value of a key in one section of the desktop entry, empty when the key is missing.
entry_value() { section "$1" | sed -n "s/^$2=//p" | head -1; }
xpath() { xmllint --xpath "$2" "$1"; }
paragraphs=$(xpath "$metainfo" 'count(/component/description/p[not(@xml:lang)])')
((paragraphs > 0)) || { echo "FAIL: the metainfo's description has no paragraph" >&2; exit 1; }
english_summary=$(xpath "$metainfo" 'string(/component/summary[not(@xml:lang)])')
missing=()
for lang in "${languages[@]}"; do
  for key in "Desktop Entry:GenericName" "Desktop Entry:Comment" "Desktop Entry:Keywords" \
    "Desktop Action play-against-computer:Name"; do
    group=${key%%:*} name=${key#*:}
    value=$(entry_value "$group" "$name\[$lang\]")
    [[ -n $value && $value != "$(entry_value "$group" "$name")" ]] || missing+=("${name}[$lang] in [$group]")
  done
  summary=$(xpath "$metainfo" "string(/component/summary[@xml:lang='$lang'])")
  [[ -n $summary && $summary != "$english_summary" ]] || missing+=("the metainfo's $lang summary")
  count=$(xpath "$metainfo" "count(/component/description/p[@xml:lang='$lang'][normalize-space()])")
  ((count == paragraphs)) || missing+=("the metainfo's $lang description ($count of $paragraphs paragraphs)")
  comment=$(xpath "$mime" "string(//*[local-name()='comment'][@xml:lang='$lang'])")
  [[ -n $comment ]] || missing+=("the record type's $lang comment")
done
((${#missing[@]} == 0)) || { printf 'FAIL: no translation: %s\n' "${missing[@]}" >&2; exit 1; }
echo "desktop entry, metainfo and the record type $type validate, in English and ${#languages[@]} translations"
