# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# One line per check ("ok - NAME" or "FAIL - NAME: why") and the closing tally.
# Source this file; it keeps the counts in report_passed and report_failed.

report_passed=0
report_failed=0
_report_holding=no
_report_held=()

_report_line() {
  if [[ $_report_holding == yes ]]; then
    _report_held+=("$1")
    return
  fi
  if [[ $1 == ok* ]]; then
    report_passed=$((report_passed + 1))
  else
    report_failed=$((report_failed + 1))
  fi
  echo "$1"
}

pass() {
  _report_line "ok - $1"
}

fail() {
  _report_line "FAIL - $1: $2"
}

# report_hold: keeps the next checks' lines back, uncounted, for checks made
# on an attempt that may have to be made again. report_release prints and
# counts them; report_drop forgets them.
report_hold() {
  _report_held=()
  _report_holding=yes
}

report_release() {
  local line
  _report_holding=no
  for line in "${_report_held[@]}"; do
    _report_line "$line"
  done
  _report_held=()
}

report_drop() {
  _report_held=()
  _report_holding=no
}

# expect_equal NAME EXPECTED ACTUAL
expect_equal() {
  if [[ $2 == "$3" ]]; then
    pass "$1"
  else
    fail "$1" "expected '$2', got '$3'"
  fi
}

# expect_differ NAME UNWANTED ACTUAL
expect_differ() {
  if [[ $2 != "$3" ]]; then
    pass "$1"
  else
    fail "$1" "still '$3'"
  fi
}

report_tally() {
  echo "$report_passed passed, $report_failed failed"
}

# require_tools TOOL...: fails the run, with the tally, when a tool is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      fail "tools" "$tool is missing (scripts/install-deps.sh installs it)"
      report_tally
      exit 1
    fi
  done
}
