#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test.
# --sanitize does the same in the AddressSanitizer/UndefinedBehaviorSanitizer build; --tsan runs
# the tests of the computer players' threads in the ThreadSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
preset=dev
case "${1:-}" in
  --sanitize) preset=asan ;;
  --tsan) preset=tsan ;;
esac
bash scripts/build.sh "$@"
source scripts/sanitizer-env.sh
ctest --preset "$preset" -j "$(nproc)"
