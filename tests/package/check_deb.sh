#!/usr/bin/env bash
# The package made by build_deb.sh: its control fields, and exactly the files `cmake --install`
# puts in place; the packed program answers and finds its help page where it looks for it.
# Usage: check_deb.sh <package directory> <build directory> <version>
set -uo pipefail
out=$1
build=$2
version=$3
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
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2; do
  field Depends | grep -Eq "(^|, )$dependency( |,|$)" || fail "Depends lacks $dependency: $(field Depends)"
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description under the summary"
field Description | awk 'length > 80 { bad = 1 } END { exit bad }' || fail "a description line is over 80 columns"

# The same files as an install into /usr.
DESTDIR=$work/installed cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
(cd "$work/installed" && find . ! -type d | sed 's|^\.||' | sort) >"$work/installed.list"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/packaged.list"
diff -u "$work/installed.list" "$work/packaged.list" || fail "the package's files differ from cmake --install's"

dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/quorlin
[ "$("$program" --version | head -n1)" = "quorlin $version" ] || fail "the packed program does not answer --version"
# The program looks beside itself, then in ../share/quorlin/ from its own directory.
[ -f "$(dirname "$program")/../share/quorlin/MarlGame.html" ] || fail "no help page in the installed data directory"
[ ! -e "$(dirname "$program")/MarlGame.html" ] || fail "a help page beside the installed program would shadow the data directory's"

exit $failed
