# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# What a desktop test that drives the program needs besides its display server
# (scripts/lib/xvfb.sh or weston.sh, sourced first): the report, the waits,
# the processes it starts, the window driver, and the end of the test.

desktop_lib=$(dirname "${BASH_SOURCE[0]}")
source "$desktop_lib/../../lib/report.sh"
source "$desktop_lib/../../../scripts/lib/processes.sh"
source "$desktop_lib/window_driver.sh"

# start_program_window [VARIABLE=VALUE...]: starts $program on this X server
# (through xcb, with no input method, in a runtime folder of its own under
# $scratch, its output in $scratch/program.log), with the given variables
# besides, and waits for its window to show and become the active one.
# Sets program_pid; reports a failure and returns 1 when the window does not come.
start_program_window() {
  mkdir -p -m 700 "$scratch/runtime"
  start_group program_pid env -u WAYLAND_DISPLAY -u QT_IM_MODULE -u XMODIFIERS \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$@" "$program" >"$scratch/program.log" 2>&1
  if ! find_window "$program_pid" '^Byteloom$'; then
    fail "start" "no window titled Byteloom appeared"
    return 1
  fi
  if ! wait_until 200 window_is_active; then
    fail "start" "the window did not become the active window within 10 s"
    return 1
  fi
}

# end_desktop_test STATUS STOP_DISPLAY...: the end of a test, from its EXIT
# trap (`trap 'end_desktop_test $? xvfb_stop' EXIT`): stops what the test
# started and then its display server, shows the logs in $scratch when anything
# failed, removes $scratch and prints the tally; exits 1 on any failure.
end_desktop_test() {
  local status=$1 log
  shift
  set +e
  stop_groups
  "$@"
  if ((report_failed > 0 || status != 0)); then
    for log in "$scratch"/*.log; do
      [[ -s $log ]] && { echo "--- $(basename "$log"):"; cat "$log"; }
    done
  fi
  rm -rf "$scratch"
  ((status == 0)) || fail "the whole test" "stopped early (exit status $status)"
  report_tally
  ((report_failed == 0 && status == 0)) || exit 1
}
