#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every C++ source that no CMakeLists.txt in its folder or above names, and exits 1 if there
# are any: the source lists are written out by hand, and a test file left off one is never built.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r file; do
  name=$(basename "$file")
  folder=$(dirname "$file")
  while :; do
    if [ -f "$folder/CMakeLists.txt" ] && grep -qwF -- "$name" "$folder/CMakeLists.txt"; then
      continue 2
    fi
    [ "$folder" = "." ] && break
    folder=$(dirname "$folder")
  done
  echo "$file: not in any CMakeLists.txt source list"
  status=1
done < <(git ls-files '*.cpp')
exit $status
