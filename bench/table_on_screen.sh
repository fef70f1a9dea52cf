#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "&Start game" to the table on screen: from the click, and from Alt+S, to the table's window
# mapped and its first frame drawn, on a private Xvfb; the program is started afresh for each run.
# Prints the medians.
# Usage: bench/table_on_screen.sh [build directory, default build] [runs of each, default 9]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
program=$PWD/$build/shell/quorlin
for tool in Xvfb dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
[ -x "$program" ] || { echo "no $program: build first (bash scripts/build.sh)"; exit 1; }
[ "$runs" -ge 1 ] || { echo "runs must be at least 1"; exit 1; }

source scripts/private-x-server.sh
use_private_x_server || exit 1

# Where to click is read once over the accessibility bus; the timed runs go without it.
# The bus daemons print to the same output, hence the marker.
offset=$(dbus-run-session -- /usr/bin/python3 bench/table_on_screen.py locate "$program" 2>/dev/null | sed -n "s/^offset //p")
[ -n "$offset" ] || { echo "could not find \"Start game\" in the launcher"; exit 1; }
/usr/bin/python3 bench/table_on_screen.py measure "$program" $offset "$runs"
