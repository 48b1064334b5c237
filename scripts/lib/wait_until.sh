# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# wait_until TRIES COMMAND...: runs COMMAND (in this shell, so it may set
# variables) until it succeeds, at most TRIES times, 0.05 s apart.
wait_until() {
  local tries=$1
  shift
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
