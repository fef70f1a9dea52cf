#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The full random-input stress run in the sanitizer build: 1,000 games with the steps waiting for
# the computers' thoughts and 1,000 with the thoughts on their own threads, in shards over every
# core (ctest label stress_full). Extra arguments go to ctest, e.g. -j 2.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --sanitize
source scripts/sanitizer-env.sh
QUORLIN_STRESS_FULL=1 ctest --test-dir build-sanitize -L stress_full --output-on-failure -j "$(nproc)" "$@"
