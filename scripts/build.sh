#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the dev preset into build/ (or the asan preset into build-sanitize/ with
# --sanitize, the tsan preset into build-tsan/ with --tsan). Extra arguments go to the build
# tool, e.g. --target quorlin.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
case "${1:-}" in
  --sanitize) shift; preset=asan ;;
  --tsan) shift; preset=tsan ;;
esac
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
