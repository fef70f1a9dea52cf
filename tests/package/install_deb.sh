#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On CI as root: installs the package with dpkg, runs the installed programs, finds
# the help page and the manual pages, and removes the package again so the machine is left as it was.
# Usage: install_deb.sh <package directory> <version>
set -uo pipefail
out=$1
version=$2
skip() { echo "skipped: $*"; exit 77; }
[ "${CI:-}" = true ] || skip "installs system-wide only on CI (CI=true)"
[ "$(id -u)" -eq 0 ] || skip "installing needs root"
state=$(dpkg-query -W -f='${db:Status-Status}' quorlin 2>/dev/null)
if [ -n "$state" ] && [ "$state" != not-installed ]; then
  skip "a quorlin package is on this machine already ($state); leaving it alone"
fi
deb=$out/quorlin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAILED: no $deb"; exit 1; }

failed=0
fail() { echo "FAILED: $*"; failed=1; }
trap 'dpkg --purge quorlin >/dev/null' EXIT

apt-get install --simulate --no-install-recommends "$deb" >/dev/null || fail "apt cannot resolve the package"
dpkg -i "$deb" || { echo "FAILED: dpkg -i"; exit 1; }

for program in quorlin quorlin-arena; do
  [ "$("/usr/games/$program" --version | head -n1)" = "$program $version" ] || fail "/usr/games/$program --version"
done
dpkg -L quorlin | grep -qx /usr/share/quorlin/MarlGame.html || fail "the help page is not the package's"
[ -f /usr/games/../share/quorlin/MarlGame.html ] || fail "the help page is not where the program looks"
for page in quorlin quorlin-arena; do
  [ "$(man -w "$page")" = "/usr/share/man/man6/$page.6.gz" ] || fail "man does not find $page(6)"
  [ -z "$(man --warnings "$page" 2>&1 >/dev/null)" ] || fail "the installed manual page $page(6) has warnings"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/org.quorlin.quorlin.desktop || fail "the installed desktop entry"
fi

dpkg --purge quorlin >/dev/null || fail "dpkg --purge"
trap - EXIT
[ ! -e /usr/games/quorlin ] || fail "/usr/games/quorlin is left after removal"
exit $failed
