#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A package built from debian/: its control fields, exactly the files it should hold, and the
# packed programs answer and find the help page where they look for it.
# Usage: check_deb.sh <package directory> <version>
set -uo pipefail
out=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

arch=$(dpkg --print-architecture)
deb=$out/quorlin_${version}_${arch}.deb
[ -f "$deb" ] || { echo "FAILED: no $deb among: $(ls "$out")"; exit 1; }
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quorlin ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer is '$(field Maintainer)'"
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2 qt6-translations-l10n; do
  field Depends | grep -Eq "(^|, )$dependency( |,|$)" || fail "Depends lacks $dependency: $(field Depends)"
done
field Suggests | grep -Eq '(^|, )www-browser(,|$)' || fail "Suggests lacks www-browser: $(field Suggests)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description under the summary"
field Description | awk 'length > 80 { bad = 1 } END { exit bad }' || fail "a description line is over 80 columns"

# Exactly these files: the programs in /usr/games, their data, the desktop's and Debian's.
expected=(
  /usr/games/quorlin /usr/games/quorlin-arena
  /usr/share/applications/org.quorlin.quorlin.desktop
  /usr/share/doc/quorlin/changelog.gz /usr/share/doc/quorlin/copyright
  /usr/share/lintian/overrides/quorlin
  /usr/share/man/man6/quorlin-arena.6.gz /usr/share/man/man6/quorlin.6.gz
  /usr/share/metainfo/org.quorlin.quorlin.metainfo.xml
  /usr/share/quorlin/MarlGame.html
)
for language in de es fr it; do expected+=("/usr/share/quorlin/translations/quorlin_$language.qm"); done
for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x$size/apps/quorlin.png"); done
printf '%s\n' "${expected[@]}" | sort >"$work/expected.list"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/packaged.list"
diff -u "$work/expected.list" "$work/packaged.list" || fail "the package's files differ from the expected ones"

dpkg-deb --extract "$deb" "$work/root"
for program in quorlin quorlin-arena; do
  [ "$("$work/root/usr/games/$program" --version | head -n1)" = "$program $version" ] ||
    fail "the packed $program does not answer --version"
done
grep -qx "Exec=/usr/games/quorlin" "$work/root/usr/share/applications/org.quorlin.quorlin.desktop" ||
  fail "the desktop entry does not start /usr/games/quorlin"
# The program looks beside itself, then in ../share/quorlin/ from its own directory.
[ -f "$work/root/usr/games/../share/quorlin/MarlGame.html" ] || fail "no help page in the installed data directory"
[ ! -e "$work/root/usr/games/MarlGame.html" ] || fail "a help page beside the installed program would shadow the data directory's"
grep -q 'GPL-3.0-or-later' "$work/root/usr/share/doc/quorlin/copyright" || fail "the copyright file names no licence"

exit $failed
