#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorlin-arena's command line: --help and --version answer, both option forms are read, and a
# value out of range or an unknown option is refused in one line with status 2, before any game.
# Usage: check_arena_command_line.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
run() {
  "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

run --version
[ "$status" -eq 0 ] && [ "$(head -n1 "$work/out")" = "quorlin-arena 1.0" ] && grep -q '^License GPLv3+: ' "$work/out" ||
  fail "--version: status $status, $(cat "$work/out")"
run --help
[ "$status" -eq 0 ] && head -n1 "$work/out" | grep -q '^Usage: quorlin-arena ' || fail "--help: status $status"
awk 'length > 79 { exit 1 }' "$work/out" || fail "--help has lines over 79 columns"
for option in --help --version; do
  "$program" "$option" >/dev/full 2>"$work/err"
  [ $? -eq 1 ] && grep -q '^quorlin-arena: write error' "$work/err" || fail "$option >/dev/full: $(cat "$work/err")"
done

# Two games, the smallest match, in each option form; easy players, as the others are
# slow in the sanitizer build and its play is not what this checks.
for arguments in "--games=2 --seed=5 --jobs=2 --side-a=easy --side-b=easy" "--games 2 --seed 5 --side-a easy --side-b=easy --"; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -eq 0 ] && grep -q '^2 games (1 duplicate deals), seed 5: ' "$work/out" ||
    fail "$arguments: status $status, $(head -n1 "$work/out") $(cat "$work/err")"
done

# Each refusal: the arguments, then what the one line on stderr must contain.
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -eq 2 ] || fail "$arguments exited with $status, not 2"
  [ ! -s "$work/out" ] || fail "$arguments wrote to stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "quorlin-arena: $expected" "$work/err" ||
    fail "$arguments: not one line with '$expected': $(cat "$work/err")"
done <<'CASES'
--games 4294967297|--games takes a whole number from 1 to 100000000, not '4294967297'
--games=0|--games takes a whole number from 1 to 100000000, not '0'
--games=+4|--games takes a whole number from 1 to 100000000, not '+4'
--seed=-1|--seed takes a whole number from 0 to 18446744073709551615, not '-1'
--seed 18446744073709551616|--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'
--jobs=1025|--jobs takes a whole number from 1 to 1024, not '1025'
--side-a=weak|--side-a takes easy, normal or hard, not 'weak'
--games|option '--games' needs a value
--bogus=1|unknown option '--bogus=1'
stray|unexpected argument 'stray'
-- --games=2|unexpected argument '--games=2'
CASES
exit $failed
