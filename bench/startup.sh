#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: the time from exec to the first mapped window, for the program and for a bare Qt 6
# dialog, on a private Xvfb, the two alternated so that both see the same machine. Prints each
# one's median and their ratio.
# Usage: bench/startup.sh [build directory, default build] [runs of each, default 9]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
program=$build/shell/quorlin
bare=$build/bench/bare_qt_dialog
for tool in Xvfb xev; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
for exe in "$program" "$bare"; do
  [ -x "$exe" ] || { echo "no $exe: build first (bash scripts/build.sh)"; exit 1; }
done
[ "$runs" -ge 1 ] || { echo "runs must be at least 1"; exit 1; }

source scripts/private-x-server.sh
use_private_x_server || exit 1
xev_pid=
cleanup() {
  if [ -n "$xev_pid" ]; then
    kill "$xev_pid" 2>/dev/null || true
    wait "$xev_pid" 2>/dev/null || true
  fi
  end_private_x_server
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb

# xev on the root window reports every top-level window the X server maps, as it maps it.
mkfifo "$work/events"
xev -root -event substructure >"$work/events" &
xev_pid=$!
exec 4<"$work/events"

# Milliseconds from exec to the first MapNotify; the program is ended once it has shown.
first_map_ms() {
  local start line pid
  start=$EPOCHREALTIME
  "$1" >/dev/null 2>&1 &
  pid=$!
  while read -r -t 20 line <&4; do
    if [[ $line == MapNotify* ]]; then
      local end=$EPOCHREALTIME
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      # The events of the window going away belong to this run, not the next.
      while read -r -t 0.3 line <&4; do :; done
      awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
      return 0
    fi
  done
  kill "$pid" 2>/dev/null || true
  echo "no window from $1" >&2
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

first_map_ms "$bare" >/dev/null  # warms the file cache for both; not counted
first_map_ms "$program" >/dev/null
for ((i = 1; i <= runs; ++i)); do
  first_map_ms "$program" >>"$work/program"
  first_map_ms "$bare" >>"$work/bare"
done
program_ms=$(median <"$work/program")
bare_ms=$(median <"$work/bare")
echo "program:  median $program_ms ms of $runs runs (range $(sort -n "$work/program" | head -1)-$(sort -n "$work/program" | tail -1))"
echo "bare Qt:  median $bare_ms ms of $runs runs (range $(sort -n "$work/bare" | head -1)-$(sort -n "$work/bare" | tail -1))"
awk -v p="$program_ms" -v b="$bare_ms" 'BEGIN { printf "ratio:    %.2f\n", p / b }'
