#!/usr/bin/env bash
# Runs the built program on a private X server with its own session and accessibility buses,
# and drives it there. Usage: run_e2e.sh <program> <screenshot directory>
set -euo pipefail
program=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdpyinfo xdotool import dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
[ -f "$(dirname "$program")/MarlGame.html" ] || { echo "FAILED: no help page beside $program"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections; -noreset,
# because a server left without clients (after the xdpyinfo below, say) resets and refuses the
# connections made meanwhile.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 15 number <"$work/display"; then
  echo "FAILED: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
# Once seen refusing the program beside other developers' servers: say so, with the server's log.
if ! xdpyinfo -display ":$number" >/dev/null 2>&1; then
  echo "FAILED: Xvfb on :$number accepts no connection"; cat "$work/xvfb.log"; exit 1
fi

mkdir -p "$shots" "$work/runtime"
chmod 700 "$work/runtime"
export DISPLAY=":$number" XDG_RUNTIME_DIR="$work/runtime"
echo "display $DISPLAY"
dbus-run-session -- /usr/bin/python3 "$here/drive_quorlin.py" "$program" "$shots"
