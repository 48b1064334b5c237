# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# The processes a script starts, each ended by its own id:
# - owned processes (a display server, its window manager) and the scratch
#   folder they use, ended and removed together, the last started first;
# - process groups (the program under test, clipboard servers, watchers), each
#   in a session of its own, so that stopping one also stops what it started.
# Sourced by xvfb.sh and weston.sh; a second source keeps what the first knows.

[[ -n ${_processes_loaded:-} ]] && return
_processes_loaded=1
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

_owned_pids=()
owned_scratch=""
_owned_on_exit=""
started_groups=()

# is_our_child PID: whether PID is still a child of this shell. The shell
# reaps a child as soon as it ends, and this machine's process numbers wrap at
# 32768: a signal sent to a number that has since changed hands would end
# another test's process.
is_our_child() {
  local stat fields
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  # After the command name, in parentheses: the state, then the parent's id.
  read -r -a fields <<<"${stat##*) }"
  [[ ${fields[1]} == "$BASHPID" ]]
}

# own_process PID: ends PID with the others.
own_process() {
  _owned_pids+=("$1")
}

end_owned_processes() {
  local i pid
  for ((i = ${#_owned_pids[@]} - 1; i >= 0; i--)); do
    pid=${_owned_pids[i]}
    is_our_child "$pid" && kill "$pid" 2>/dev/null || true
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
  # A subshell lists its parent's trap there, which is not its own to run.
  ((BASH_SUBSHELL == 0)) && eval "current=($(trap -p EXIT))"
  trap "${current[2]:+${current[2]}; }end_owned_processes" EXIT
}

# start_group VAR COMMAND...: starts COMMAND in a new session and stores its
# process id, which is also its process group id, in VAR. Redirections given
# to start_group apply to COMMAND.
start_group() {
  local -n started_pid=$1
  shift
  # Not a group leader (no job control here), so setsid execs without forking.
  setsid "$@" &
  started_pid=$!
  started_groups+=("$started_pid")
}

# is_running PID: true while the process exists and is not a zombie.
is_running() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  # The state follows the command name, which is in parentheses.
  stat=${stat##*) }
  [[ -n $stat && ${stat:0:1} != Z ]]
}

has_ended() {
  ! is_running "$1"
}

# stop_groups [PID...]: ends the given groups, or every group started when
# none is given, politely first, then for good.
stop_groups() {
  local pid="" tries kept
  local -a stopping=("$@")
  ((${#stopping[@]} > 0)) || stopping=("${started_groups[@]}")
  for pid in "${stopping[@]}"; do
    is_our_child "$pid" && kill -TERM -- "-$pid" 2>/dev/null || true
  done
  for ((tries = 0; tries < 30; tries++)); do
    for pid in "${stopping[@]}"; do
      is_running "$pid" && break
      pid=""
    done
    [[ -z $pid ]] && break
    pause 0.1
  done
  for pid in "${stopping[@]}"; do
    is_our_child "$pid" && kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  local -a remaining=()
  for kept in "${started_groups[@]}"; do
    [[ " ${stopping[*]} " == *" $kept "* ]] || remaining+=("$kept")
  done
  started_groups=("${remaining[@]}")
}

# peak_kb PID: the process's peak resident memory so far (VmHWM), in kB.
peak_kb() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}
