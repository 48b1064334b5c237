# shellcheck shell=bash
# The processes a script started (a display server, its window manager, the
# program under test...) and the scratch folder they use, ended and removed
# together, the last started first. Sourced by xvfb.sh and weston.sh.

_owned_pids=()
owned_scratch=""
_owned_on_exit=""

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

# end_owned_on_exit: ends them when the script exits, after whatever EXIT trap
# the caller has set, which stays as it was.
end_owned_on_exit() {
  [[ -n $_owned_on_exit ]] && return
  _owned_on_exit=1
  local -a current=()
  # `trap -p EXIT` prints the trap as a quoted command: trap -- 'ACTION' EXIT.
  eval "current=($(trap -p EXIT))"
  trap "${current[2]:+${current[2]}; }end_owned_processes" EXIT
}
