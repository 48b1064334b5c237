# shellcheck shell=bash
# The one program a benchmark script has running at a time: start it with
# `program & current=$!`, end it with stop_current (also from an EXIT trap).

current=""

stop_current() {
  [[ -z $current ]] && return
  kill "$current" 2>/dev/null || true
  wait "$current" 2>/dev/null || true
  current=""
}

# peak_kb PID: the process's peak resident memory so far (VmHWM), in kB.
peak_kb() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}
