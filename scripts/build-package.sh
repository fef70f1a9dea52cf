#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ with dpkg-buildpackage, in a copy of the tree so that
# nothing is written beside the repository, and puts the .deb files, .buildinfo and .changes in
# the given directory. DEB_BUILD_OPTIONS is passed on; unset, the build skips the tests (the
# suites run from the source tree) and uses every core.
# Usage: build-package.sh <output directory>
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
version=$(dpkg-parsechangelog -SVersion)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir=$work/quorlin-$version
mkdir -p "$source_dir" "$out"
# The tracked files and the new ones not ignored: what a commit of this tree would hold.
git ls-files -z --cached --others --exclude-standard | tar --null -T - -c | tar -x -C "$source_dir"
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-nocheck parallel=$(nproc)}
if ! (cd "$source_dir" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
  tail -n 60 "$work/build.log"
  echo "FAILED: dpkg-buildpackage"
  exit 1
fi
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out"/
ls "$out"
