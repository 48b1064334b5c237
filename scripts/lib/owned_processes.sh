# shellcheck shell=bash
# The processes a script started (a display server, its window manager, the
# program under test...) and the scratch folder they use, ended and removed
# together, the last started first. Sourced by xvfb.sh and weston.sh.

_owned_pids=()
owned_scratch=""

# own_process PID: ends PID with the others.
own_process() {
  _owned_pids+=("$1")
}

end_owned_processes() {
  local i pid
  for ((i = ${#_owned_pids[@]} - 1; i >= 0; i--)); do
    pid=${_owned_pids[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  _owned_pids=()
  if [[ -n $owned_scratch ]]; then
    rm -rf "$owned_scratch"
    owned_scratch=""
  fi
}
