#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run with no display at all: --help and --version answer, anything
# unknown is refused in one line with status 2, Qt's own options still reach Qt, and a platform
# Qt could not start is the program's own one line with status 1.
# Usage: check_command_line.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c 0
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# Forcing the X11 plugin with no display would abort any QApplication made before the answer.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version exited with $status"
[ "$(head -n1 "$work/out")" = "quorlin 1.0" ] || fail "--version printed '$(head -n1 "$work/out")' first"
grep -q '^License GPLv3+: ' "$work/out" || fail "--version has no licence line"
[ ! -s "$work/err" ] || fail "--version wrote to stderr: $(cat "$work/err")"

run --help
[ "$status" -eq 0 ] || fail "--help exited with $status"
head -n1 "$work/out" | grep -q '^Usage: quorlin ' || fail "--help does not start with the usage line"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

awk 'length > 79 { exit 1 }' "$work/out" || fail "--help has lines over 79 columns"

# Output that cannot be written is an error, said on stderr.
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$option" >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "$option >/dev/full exited with $status, not 1"
  grep -q '^quorlin: write error' "$work/err" || fail "$option >/dev/full said: $(cat "$work/err")"
done

run --
[ "$status" -eq 1 ] && grep -q '^quorlin: cannot open a display' "$work/err" ||
  fail "-- alone was not taken as the end of the options: $status, $(cat "$work/err")"

for refused in --bogus stray-argument; do
  run "$refused"
  [ "$status" -eq 2 ] || fail "$refused exited with $status, not 2"
  [ ! -s "$work/out" ] || fail "$refused wrote to stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^quorlin: .*'$refused'" "$work/err" ||
    fail "$refused: not one line naming it on stderr: $(cat "$work/err")"
done

# A platform Qt cannot start is the program's own one line and status 1, never Qt's abort:
# no such plugin, and a Wayland session with no Wayland plugin and no X server.
run -platform nonesuch -style Fusion
[ "$status" -eq 1 ] || fail "-platform nonesuch exited with $status, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^quorlin: cannot open a display: no Qt platform plugin 'nonesuch'" "$work/err" ||
  fail "-platform nonesuch: not the program's one line: $(cat "$work/err")"

plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null)
if ls "$plugins"/platforms/libqwayland* >/dev/null 2>&1; then
  echo "note: a Wayland plugin is installed; the Wayland session without one is not checked"
else
  mkdir -m 700 "$work/runtime"
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/runtime/wayland-0"
  for session in "WAYLAND_DISPLAY=wayland-0" "XDG_SESSION_TYPE=wayland"; do
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "$session" \
      "$program" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$session with no Wayland plugin exited with $status, not 1: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^quorlin: cannot open a display: no Qt platform plugin 'wayland'" "$work/err" ||
      fail "$session with no Wayland plugin: not the program's one line: $(cat "$work/err")"
  done
fi

exit $failed
