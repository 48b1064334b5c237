# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script

# pause SECONDS: waits without starting a process: a read that times out on a
# pipe that nobody writes. On a busy machine every process started costs,
# and the tests poll often.
[[ -n ${_pause_fd:-} ]] || exec {_pause_fd}<> <(:)
pause() {
  read -r -t "$1" -u "$_pause_fd" _ || true
}

# wait_until TRIES COMMAND...: runs COMMAND (in this shell, so it may set
# variables) until it succeeds, at most TRIES times, 0.05 s apart.
wait_until() {
  local tries=$1
  shift
  while ((tries-- > 0)); do
    "$@" && return 0
    pause 0.05
  done
  return 1
}
