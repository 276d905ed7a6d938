# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Shared by the packaging checks: a scratch folder, failure reporting, and the build folder's install manifest.

scratch=$(mktemp -d)
manifest=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Installing rewrites <build>/install_manifest.txt, which the user needs to uninstall a real installation;
# keep it aside until the check ends.
keep_install_manifest() {
  manifest=$1/install_manifest.txt
  if [[ -e $manifest ]]; then
    cp -p "$manifest" "$scratch/kept_manifest"
  fi
}

cleanup() {
  if [[ -n $manifest ]]; then
    if [[ -e $scratch/kept_manifest ]]; then
      cp -p "$scratch/kept_manifest" "$manifest"
    else
      rm -f "$manifest"
    fi
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
