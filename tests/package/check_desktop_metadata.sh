#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop and a software centre read, as `cmake --install` lays it out: the desktop entry
# and the store metadata validate, and the metadata's id names the desktop entry.
# The screenshot it names is the one kept in the repository's docs/.
# Usage: check_desktop_metadata.sh <build directory> <docs directory>
set -uo pipefail
build=$1
docs=$2
for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work cmake --install "$build" --prefix /usr >/dev/null || { echo "FAILED: cmake --install"; exit 1; }
failed=0
fail() { echo "FAILED: $*"; failed=1; }

desktop=("$work"/usr/share/applications/*.desktop)
metainfo=("$work"/usr/share/metainfo/*.metainfo.xml)
[ ${#desktop[@]} -eq 1 ] && [ ${#metainfo[@]} -eq 1 ] || { echo "FAILED: not one desktop entry and one metadata file"; exit 1; }
desktop-file-validate "${desktop[0]}" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict --pedantic "${metainfo[0]}" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$work" || fail "appstreamcli validate-tree"

id=$(basename "${metainfo[0]}" .metainfo.xml)
[ "$(basename "${desktop[0]}" .desktop)" = "$id" ] || fail "the desktop entry is not named $id.desktop"
grep -q "<id>$id</id>" "${metainfo[0]}" || fail "the metadata's id is not $id"

screenshot=$(sed -n 's|.*<image type="source">https://[^<]*/\([^/<]*\)</image>.*|\1|p' "${metainfo[0]}")
[ -n "$screenshot" ] || fail "no screenshot image in the metadata"
[ -n "$screenshot" ] && [ -f "$docs/$screenshot" ] && [ "$(head -c 4 "$docs/$screenshot" | tail -c 3)" = PNG ] ||
  fail "the screenshot '$screenshot' is not a PNG in $docs"
exit $failed
