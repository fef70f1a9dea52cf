#!/usr/bin/env bash
# Makes the Debian package from the current build with the build's own CPack configuration.
# Usage: build_deb.sh <CPackConfig.cmake> <output directory>
set -euo pipefail
config=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$config" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
ls "$out"/*.deb
