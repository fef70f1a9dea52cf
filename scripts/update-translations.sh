#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/quorlin_*.ts in step with the sources: every text given to Tr, TrCount,
# TR_NOOP or Qt's translate(), and the texts kept as data (dialog templates, game types), which a
# small tool of the build writes out for lupdate. New texts arrive untranslated.
#   scripts/update-translations.sh [BUILD_DIR]           updates the .ts files
#   scripts/update-translations.sh --check [BUILD_DIR]   changes nothing; fails when a source text
#                                                        has no entry (or an entry no source); lists
#                                                        how many entries are still untranslated
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
build=${1:-build}
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cmake --build "$build" --target quorlin_template_texts >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/res/quorlin_template_texts" >"$work/texts_kept_as_data.cpp"
ts_files=(translations/quorlin_*.ts)
targets=("${ts_files[@]}")
if [ $check -eq 1 ]; then
  cp "${ts_files[@]}" "$work/"
  targets=()
  for ts in "${ts_files[@]}"; do targets+=("$work/$(basename "$ts")"); done
fi
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -tr-function-alias translate+=Tr,translate+=TrCount,QT_TRANSLATE_NOOP+=TR_NOOP \
  toolkit prompts shell table players arena "$work/texts_kept_as_data.cpp" -ts "${targets[@]}"
status=0
for ts in "${ts_files[@]}"; do
  updated=$ts
  [ $check -eq 1 ] && updated="$work/$(basename "$ts")"
  echo "$ts: $(grep -c 'type="unfinished"' "$updated" || true) untranslated"
  if [ $check -eq 1 ] && ! cmp -s "$ts" "$updated"; then
    echo "$ts: out of step with the sources (run scripts/update-translations.sh):"
    diff -u "$ts" "$updated" | grep '^[-+] *<source>' || true
    status=1
  fi
done
exit $status
