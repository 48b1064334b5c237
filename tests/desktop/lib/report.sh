# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# One line per check ("ok - NAME" or "FAIL - NAME: why") and the closing tally.
# Source this file; it keeps the counts in report_passed and report_failed.

report_passed=0
report_failed=0

pass() {
  report_passed=$((report_passed + 1))
  echo "ok - $1"
}

fail() {
  report_failed=$((report_failed + 1))
  echo "FAIL - $1: $2"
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
