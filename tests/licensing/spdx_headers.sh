#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Checks that every tracked file that can hold a comment opens with its licence and copyright lines and then
# says what it is for: desktop metadata under CC0-1.0, everything else under GPL-3.0-or-later.
#   spdx_headers.sh <source folder>
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 77; }

copyright='SPDX-FileCopyrightText: 2026 The Varnokel developers'
# (Spelt without its colon here, so that licence scanners do not read this script's checks as its licence.)
licence_tag=SPDX-License-Identifier
failures=0
checked=0
complain() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

# The comment syntax of a file, or nothing for files that cannot hold a comment (pictures, JSON, Markdown,
# corpora); those are covered by packaging/copyright.
syntax_of() {
  case $1 in
    *.cpp | *.h | *.hpp | *.c | *.cc) echo '//' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.supp | *.desktop | *.yml | *.yaml | .gitignore | \
      */.gitignore | .clang-format | .clang-tidy) echo '#' ;;
    *.qrc | *.ui | *.xml | *.svg | *.html) echo '<!--' ;;
    *) if [[ $(head -c 2 "$1" | tr -d '\0') == '#!' ]]; then echo '#'; fi ;;
  esac
}

licence_of() {
  case $1 in
    packaging/*.desktop | packaging/*.metainfo.xml) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

while IFS= read -r -d '' file; do
  [[ -f $file && ! -L $file ]] || continue
  syntax=$(syntax_of "$file")
  [[ -n $syntax ]] || continue
  checked=$((checked + 1))
  mapfile -t -n 6 head <"$file"
  # A line that must stay first (interpreter, XML declaration, the shell of a sourced script) comes before.
  at=0
  if [[ ${head[0]:-} == '#!'* || ${head[0]:-} == '<?xml'* || ${head[0]:-} == '# shellcheck shell='* ]]; then
    at=1
  fi
  if [[ $syntax == '<!--' ]]; then
    want_licence="<!-- $licence_tag: $(licence_of "$file") -->"
    want_copyright="<!-- $copyright -->"
  else
    want_licence="$syntax $licence_tag: $(licence_of "$file")"
    want_copyright="$syntax $copyright"
  fi
  if [[ ${head[at]:-} != "$want_licence" ]]; then
    complain "$file" "line $((at + 1)) is '${head[at]:-}', not '$want_licence'"
  elif [[ ${head[at + 1]:-} != "$want_copyright" ]]; then
    complain "$file" "line $((at + 2)) is '${head[at + 1]:-}', not '$want_copyright'"
  elif [[ ${head[at + 2]:-} != "$syntax "?* ]]; then
    complain "$file" "line $((at + 3)) should be the comment that says what the file is for"
  fi
done < <(git ls-files -z)

((checked > 0)) || { echo "FAIL: no tracked file to check" >&2; exit 1; }
if ((failures)); then
  echo "FAIL: $failures of $checked files lack their licence header" >&2
  exit 1
fi
echo "$checked files carry their licence header"
