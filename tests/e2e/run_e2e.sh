#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a private X server with its own session and accessibility buses,
# and drives it there. Usage: run_e2e.sh <program> <screenshot directory>
set -euo pipefail
program=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdpyinfo xdotool xprop import dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
[ -f "$(dirname "$program")/MarlGame.html" ] || { echo "FAILED: no help page beside $program"; exit 1; }

source "$here/../../scripts/private-x-server.sh"
use_private_x_server || exit 1
# Once seen refusing the program beside other developers' servers: say so, with the server's log.
if ! xdpyinfo >/dev/null 2>&1; then
  echo "FAILED: Xvfb on $DISPLAY accepts no connection"; cat "$work/xvfb.log"; exit 1
fi

mkdir -p "$shots"
echo "display $DISPLAY"
dbus-run-session -- /usr/bin/python3 "$here/drive_quorlin.py" "$program" "$shots"
