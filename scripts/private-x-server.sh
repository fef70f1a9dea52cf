# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need an X server of their own: the end-to-end test and the start-up
# benchmarks. Bash.
#
# start_private_x_server DIR starts Xvfb on a display number it picks itself, waits until the
# server accepts connections and exports DISPLAY and a private XDG_RUNTIME_DIR under DIR, and
# configuration and state homes there too, so a program run on it sees no user's kept choices;
# stop_private_x_server, for the caller's clean-up, ends the server if one was started.
# use_private_x_server is the usual way: a work directory in $work, the server started in it,
# and both gone when the script exits (end_private_x_server; a script with more to end sets its
# own EXIT trap afterwards and calls end_private_x_server last).
# -noreset, because a server left without clients (after a probe, or between two runs of a
# program) resets and refuses the connections made meanwhile.
start_private_x_server() {
  local work=$1 number
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  if ! read -r -t 15 number <"$work/display"; then
    echo "FAILED: Xvfb did not start"
    cat "$work/xvfb.log"
    return 1
  fi
  mkdir -m 700 "$work/runtime"
  export DISPLAY=":$number" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
}

stop_private_x_server() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

use_private_x_server() {
  work=$(mktemp -d)
  trap end_private_x_server EXIT
  start_private_x_server "$work"
}

end_private_x_server() {
  stop_private_x_server
  rm -rf "$work"
}
