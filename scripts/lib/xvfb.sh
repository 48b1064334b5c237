# A private X server with a window manager, for scripts that drive the real
# program. Source this file, then:
#   xvfb_start [WIDTHxHEIGHTxDEPTH] [none]   # exports DISPLAY; stops everything on EXIT,
#                                            # after the caller's own EXIT trap;
#                                            # "none": no window manager; else
#                                            # its id in xvfb_window_manager_pid
#   some_program & xvfb_stop_on_exit $!
# A caller that sets its own EXIT trap after xvfb_start calls xvfb_stop from it.

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

# Adds a process (the program under test, say) to what xvfb_stop ends first.
xvfb_stop_on_exit() {
  own_process "$1"
}

xvfb_stop() {
  end_owned_processes
}

_xvfb_wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }

# Whether the server started as $_xvfb_pid holds $DISPLAY (its lock file names
# it) and answers there.
_xvfb_ours_answers() {
  local lock
  lock=$(tr -d ' \n' 2>/dev/null <"/tmp/.X${DISPLAY#:}-lock") || return 1
  [[ $lock == "$_xvfb_pid" ]] && xprop -root >/dev/null 2>&1
}
_xvfb_up_or_gone() { _xvfb_ours_answers || ! is_running "$_xvfb_pid"; }

xvfb_start() {
  local screen=${1:-1280x1024x24} window_manager=${2:-openbox}
  x_server_start Xvfb -screen 0 "$screen" || return 1
  [[ $window_manager == none ]] || x_window_manager_start
}

# x_server_start SERVER [OPTION...]: starts the X server SERVER (Xvfb, or Xorg
# with a configuration of its own) on a free display, with the options given
# before the common ones; exports DISPLAY and stops the server on EXIT.
x_server_start() {
  local attempt
  end_owned_on_exit
  owned_scratch=$(mktemp -d)
  # -noreset: by default the server resets when its last client leaves, and a
  # client that connects meanwhile (the window manager, just after the check
  # below has left) is refused. A display number picked at random from a wide
  # range, not always the lowest free one, keeps the servers of tests that run
  # side by side apart; a number in use makes the server exit, and another is
  # tried.
  for ((attempt = 1; attempt <= 20; attempt++)); do
    export DISPLAY=":$((200 + RANDOM % 800))"
    "$1" "$DISPLAY" "${@:2}" -nolisten tcp -noreset >"$owned_scratch/xserver.log" 2>&1 &
    _xvfb_pid=$!
    if wait_until 200 _xvfb_up_or_gone && _xvfb_ours_answers; then
      xvfb_stop_on_exit "$_xvfb_pid"
      return 0
    fi
    is_our_child "$_xvfb_pid" && kill "$_xvfb_pid" 2>/dev/null || true
    wait "$_xvfb_pid" 2>/dev/null || true
    _xvfb_pid=""
  done
  echo "xvfb.sh: $1 did not start (20 display numbers tried):" >&2
  cat "$owned_scratch/xserver.log" >&2
  return 1
}

# x_window_manager_start: openbox on $DISPLAY, its id in xvfb_window_manager_pid.
x_window_manager_start() {
  openbox --sm-disable >"$owned_scratch/openbox.log" 2>&1 &
  xvfb_window_manager_pid=$!
  xvfb_stop_on_exit "$xvfb_window_manager_pid"
  if ! wait_until 200 _xvfb_wm_running; then
    echo "xvfb.sh: openbox did not start on $DISPLAY:" >&2
    cat "$owned_scratch/openbox.log" >&2
    return 1
  fi
}
