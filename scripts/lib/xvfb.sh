# A private X server with a window manager, for scripts that drive the real
# program. Source this file, then:
#   xvfb_start [WIDTHxHEIGHTxDEPTH] [none]   # exports DISPLAY; stops everything on EXIT,
#                                            # after the caller's own EXIT trap;
#                                            # "none": no window manager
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

_xvfb_display_written() { [[ -s $owned_scratch/display ]]; }
_xvfb_wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }

xvfb_start() {
  local screen=${1:-1280x1024x24} window_manager=${2:-openbox}
  end_owned_on_exit
  owned_scratch=$(mktemp -d)
  # -displayfd: the server picks a free display and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$owned_scratch/display" \
    >"$owned_scratch/xvfb.log" 2>&1 &
  xvfb_stop_on_exit $!
  if ! wait_until 200 _xvfb_display_written; then
    echo "xvfb.sh: Xvfb did not start:" >&2
    cat "$owned_scratch/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$owned_scratch/display")"
  [[ $window_manager == none ]] && return 0

  openbox --sm-disable >"$owned_scratch/openbox.log" 2>&1 &
  xvfb_stop_on_exit $!
  if ! wait_until 200 _xvfb_wm_running; then
    echo "xvfb.sh: openbox did not start on $DISPLAY:" >&2
    cat "$owned_scratch/openbox.log" >&2
    return 1
  fi
}
