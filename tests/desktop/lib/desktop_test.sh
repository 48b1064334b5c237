# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# What a desktop test that drives the program needs besides its display server
# (scripts/lib/xvfb.sh or weston.sh, sourced first): the report, the waits,
# the processes it starts, the window driver, and the end of the test.

desktop_lib=$(dirname "${BASH_SOURCE[0]}")
source "$desktop_lib/report.sh"
source "$desktop_lib/../../../scripts/lib/processes.sh"
source "$desktop_lib/window_driver.sh"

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
