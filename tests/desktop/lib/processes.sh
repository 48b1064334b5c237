# shellcheck shell=bash disable=SC2034,SC2154 # globals shared with the sourcing script
# Background processes the desktop tests start (the program, clipboard
# servers, watchers), each in a process group of its own, so that stopping it
# also stops whatever it started. Needs wait_until.sh.

started_groups=()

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

stop_groups() {
  local pid tries
  for pid in "${started_groups[@]}"; do
    kill -TERM -- "-$pid" 2>/dev/null || true
  done
  for ((tries = 0; tries < 30; tries++)); do
    for pid in "${started_groups[@]}"; do
      is_running "$pid" && break
      pid=""
    done
    [[ -z $pid ]] && break
    pause 0.1
  done
  for pid in "${started_groups[@]}"; do
    kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  started_groups=()
}

has_ended() {
  ! is_running "$1"
}
