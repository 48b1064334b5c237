# shellcheck shell=bash
# A private Wayland compositor for scripts that run the real program on
# Wayland: weston's headless back-end drawing in software, with its debugging
# protocols on so that weston-screenshooter can take pictures, a black
# background and no panel. Source this file, then:
#   weston_start [WIDTHxHEIGHT]   # exports WAYLAND_DISPLAY and a private
#                                 # XDG_RUNTIME_DIR; stops everything on EXIT,
#                                 # after the caller's own EXIT trap
#   some_program & weston_stop_on_exit $!
# A caller that sets its own EXIT trap after weston_start calls weston_stop from it.

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

weston_stop_on_exit() {
  own_process "$1"
}

weston_stop() {
  end_owned_processes
}

weston_start() {
  local size=${1:-800x600}
  end_owned_on_exit
  owned_scratch=$(mktemp -d)
  # Wayland sockets live in XDG_RUNTIME_DIR, which must be private; CI may
  # run as root without one.
  export XDG_RUNTIME_DIR=$owned_scratch/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=wayland-byteloom
  cat >"$owned_scratch/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
startup-animation=none
INI
  weston --backend=headless-backend.so --use-pixman --debug \
    --width="${size%x*}" --height="${size#*x}" --socket="$WAYLAND_DISPLAY" \
    --config="$owned_scratch/weston.ini" >"$owned_scratch/weston.log" 2>&1 &
  weston_stop_on_exit $!
  if ! wait_until 200 _weston_socket_made; then
    echo "weston.sh: weston did not start:" >&2
    cat "$owned_scratch/weston.log" >&2
    return 1
  fi
}

_weston_socket_made() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; }

# _weston_shot: sets weston_shot to a fresh screenshot of the whole output.
_weston_shot() {
  local shots=$owned_scratch/shots
  rm -rf "$shots"
  mkdir -p "$shots"
  (cd "$shots" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
  local shot=("$shots"/*.png)
  [[ -f ${shot[0]} ]] || return 1
  weston_shot=${shot[0]}
}

# weston_window_size: prints "WIDTH HEIGHT" of what is drawn on the black
# background (the program's window), from a fresh screenshot.
weston_window_size() {
  _weston_shot || return 1
  convert "$weston_shot" -trim -format '%w %h' info: 2>/dev/null
}

# weston_screen_empty: whether a fresh screenshot shows the background alone,
# so that no window of an earlier program is left to be measured with the next.
weston_screen_empty() {
  _weston_shot || return 1
  [[ $(convert "$weston_shot" -format '%k' info: 2>/dev/null) == 1 ]]
}
