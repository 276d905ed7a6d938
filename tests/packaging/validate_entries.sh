#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Runs Debian's validators over the desktop entry and the AppStream metainfo, and checks that the metainfo
# has a release entry for the version being built and the project's licences.
#   validate_entries.sh <folder holding both> <version>
set -euo pipefail
dir=$1 version=$2
for tool in desktop-file-validate appstreamcli; do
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
