#!/usr/bin/env bash
# The program's command line, run with no display at all: --help and --version answer, anything
# unknown is refused in one line with status 2, and Qt's own options still reach Qt.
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
[ "$(cat "$work/out")" = "quorlin 1.0" ] || fail "--version printed '$(cat "$work/out")'"
[ ! -s "$work/err" ] || fail "--version wrote to stderr: $(cat "$work/err")"

run --help
[ "$status" -eq 0 ] || fail "--help exited with $status"
head -n1 "$work/out" | grep -q '^Usage: quorlin ' || fail "--help does not start with the usage line"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

for refused in --bogus stray-argument; do
  run "$refused"
  [ "$status" -eq 2 ] || fail "$refused exited with $status, not 2"
  [ ! -s "$work/out" ] || fail "$refused wrote to stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^quorlin: .*'$refused'" "$work/err" ||
    fail "$refused: not one line naming it on stderr: $(cat "$work/err")"
done

# A platform that does not exist: Qt itself must be the one to complain.
run -platform quorlin-no-such-plugin -style Fusion
grep -q 'quorlin-no-such-plugin' "$work/err" || fail "-platform did not reach Qt: $(cat "$work/err")"
grep -q '^quorlin: ' "$work/err" && fail "-platform was refused by the program"

exit $failed
