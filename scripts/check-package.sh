#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI's package checks: builds the Debian package twice with the same SOURCE_DATE_EPOCH and
# requires the same .deb, runs lintian (no error, no warning), checks the package's fields and
# files, and installs and removes it where that is allowed (tests/package/install_deb.sh).
# Usage: check-package.sh [output directory, default build-package/]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-package}")
rm -rf "$out"
version=$(dpkg-parsechangelog -SVersion)
arch=$(dpkg --print-architecture)
deb=quorlin_${version}_$arch.deb
# The changelog's date, as dpkg-buildpackage itself would take it: set here so both builds share it.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -STimestamp)
export SOURCE_DATE_EPOCH

for build in first second; do
  echo "package build: $build"
  bash scripts/build-package.sh "$out/$build" >/dev/null
done
if ! cmp "$out/first/$deb" "$out/second/$deb"; then
  echo "FAILED: two builds with SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH give different packages"
  diff <(dpkg-deb --contents "$out/first/$deb") <(dpkg-deb --contents "$out/second/$deb") || true
  exit 1
fi
echo "reproducible: both builds give $(sha256sum "$out/first/$deb" | cut -c1-16)... for $deb"

lintian -EviIL +pedantic --fail-on error,warning "$out/first/$deb"
bash tests/package/check_deb.sh "$out/first" "$version"
status=0
bash tests/package/install_deb.sh "$out/first" "$version" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
echo "package checks passed"
