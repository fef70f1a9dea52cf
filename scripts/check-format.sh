#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the C++ files whose layout differs from .clang-format and exits 1 if there are any;
# --diff also shows the differences. Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }
show_diff=false
[ "${1:-}" = "--diff" ] && show_diff=true
status=0
while IFS= read -r file; do
  if ! clang-format "$file" | cmp -s "$file" -; then
    echo "$file"
    $show_diff && { clang-format "$file" | diff -u "$file" - || true; }
    status=1
  fi
done < <(git ls-files '*.cpp' '*.h')
exit $status
