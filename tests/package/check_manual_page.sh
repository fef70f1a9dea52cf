#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page formats without a single warning from man and groff.
# Usage: check_manual_page.sh <page> [further section that it must have]...
set -uo pipefail
page=$1
shift
# man as a reader runs it, then groff with every warning on.
for formatter in "man --warnings -l" "groff -man -ww -z"; do
  warnings=$(MANWIDTH=80 $formatter "$page" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    echo "FAILED: $formatter exited with $status"
    echo "$warnings"
    exit 1
  fi
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "SEE ALSO" "$@"; do
  grep -q "^\.SH \"\?$section\"\?$" "$page" || { echo "FAILED: no $section section"; exit 1; }
done
