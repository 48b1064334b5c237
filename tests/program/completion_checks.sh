#!/usr/bin/env bash
# shellcheck disable=SC2154 # report_failed comes from report.sh
# The bash completion: options, and the values of --from, --only and --style
# after a space or an "=", as bash hands the words to it.
# Usage: completion_checks.sh COMPLETION_SCRIPT
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/report.sh
source "$here/../lib/report.sh"
# shellcheck source=/dev/null
source "$1"

# completes NAME EXPECTED WORD...: the last word is the one being completed.
completes() {
  local name=$1 expected=$2
  shift 2
  COMP_WORDS=(byteloom "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _byteloom
  if [[ ${COMPREPLY[*]} == "$expected" ]]; then
    pass "$name"
  else
    fail "$name" "offered '${COMPREPLY[*]}', not '$expected'"
  fi
}

completes "every option" "--print --from --unsigned --width --only --style --json --help --help-all --version" --
completes "an option's start" "--print" --pr
completes "--help and --help-all" "--help --help-all" --he
completes "--from's values" "dec be le bin oct float" --print --from ""
completes "--width's values" "8 16 32 64" --print --width ""
completes "--only's values, begun" "be bin" --print --only b
completes "--style's values after =" "plain 0x bytes c escaped" --print --style =
completes "--style's value after = begun" "escaped" --print --style = e
completes "no options for a value" "" --print 25
completes "standard input's dash alone" "" --print -
report_tally
((report_failed == 0))
