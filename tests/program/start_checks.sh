#!/usr/bin/env bash
# shellcheck disable=SC2154 # report_failed comes from report.sh
# The program's start without a window: the command line, and a display that
# cannot be reached. Each check runs the program with a clean environment
# (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM unless the check sets it).
#
# Usage: start_checks.sh PROGRAM command-line|failed-writes|unreachable-display|light
# Prints one line per check and "N passed, M failed"; fails on any failure.
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/report.sh
source "$here/../lib/report.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A private runtime folder: a Wayland socket, if looked for, is never found here.
runtime=$scratch/runtime
mkdir -m 0700 "$runtime"

# Where run sends the program's standard output: a file, or "closed"; and
# what it reads as standard input: a file, or "closed".
into=$scratch/out
from=/dev/null

# run ENV_ASSIGNMENTS... -- ARGUMENTS...: runs the program; sets status, out, err.
run() {
  local assignments=()
  while [[ $1 != -- ]]; do
    assignments+=("$1")
    shift
  done
  shift
  : >"$scratch/out"
  # The sanitizer build's options pass through: leaks inside the system's font
  # libraries, reported when the window's start is cut short, are not ours.
  local environment=(env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$runtime"
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "${assignments[@]}")
  if [[ $into == closed ]]; then
    "${environment[@]}" timeout 20 "$program" "$@" <"$from" >&- 2>"$scratch/err"
  elif [[ $from == closed ]]; then
    "${environment[@]}" timeout 20 "$program" "$@" <&- >"$into" 2>"$scratch/err"
  else
    "${environment[@]}" timeout 20 "$program" "$@" <"$from" >"$into" 2>"$scratch/err"
  fi
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

# expect NAME STATUS STDOUT_REGEX STDERR_REGEX
expect() {
  if [[ $status != "$2" ]]; then
    fail "$1" "exit status $status, not $2; stderr: ${err:0:300}"
  elif ! [[ $out =~ $3 ]]; then
    fail "$1" "stdout '${out:0:300}' does not match '$3'"
  elif ! [[ $err =~ $4 ]]; then
    fail "$1" "stderr '${err:0:300}' does not match '$4'"
  elif [[ $err =~ qt\.qpa|Aborted|core\ dumped|plugin ]]; then
    fail "$1" "a toolkit trace on stderr: ${err:0:300}"
  else
    pass "$1"
  fi
}

nl=$'\n'
usage='Usage: byteloom \[--print \[OPTION\]\.\.\. \[VALUE \| -\]\.\.\. \| --help \| --help-all \| --version\]'
forms() { printf '^%s\n%s\n%s$' "$1" "$2" "$3"; }
# The lines of a value's three forms, for a longer output.
lines() { printf '%s\n%s\n%s' "$1" "$2" "$3"; }

# input TEXT: what the next runs read as standard input.
input() {
  printf '%s' "$1" >"$scratch/in"
  from=$scratch/in
}

command_line() {
  run -- --help
  expect "--help without a display" 0 "^Usage: .*byteloom \[options\]${nl}.*--print .*--from <dec\|be\|le\|bin\|oct\|float>.*--unsigned.*--width <8\|16\|32\|64>.*--only <dec\|be\|le\|bin\|oct\|float>.*--style <plain\|0x\|bytes\|c\|escaped>.*--json" "^$"
  expect "--help names the window's keys" 0 "Alt\+1 to Alt\+4.*Alt\+C, Alt\+S.*Alt\+P.*context menu" "^$"
  run -- -h
  expect "-h without a display" 0 "^Usage: .*--version" "^$"
  run -- --version
  expect "--version without a display" 0 "^byteloom [0-9]+\.[0-9]+\.[0-9]+$" "^$"
  run -- -v
  expect "-v without a display" 0 "^byteloom [0-9]+\.[0-9]+\.[0-9]+$" "^$"

  run -- --print -9223372036854775808
  expect "--print the minimum" 0 "$(forms -9223372036854775808 8000000000000000 0000000000000080)" "^$"
  # shellcheck disable=SC2016 # a literal dollar sign, the hexadecimal prefix
  run -- --print '$FF'
  expect "--print a hexadecimal prefix" 0 "$(forms 255 00000000000000FF FF00000000000000)" "^$"
  run -- --print ' 255'
  expect "--print a leading space" 0 "$(forms 255 00000000000000FF FF00000000000000)" "^$"
  run -- --print=-1
  expect "--print=TEXT" 0 "$(forms -1 FFFFFFFFFFFFFFFF FFFFFFFFFFFFFFFF)" "^$"
  run -- --print ''
  expect "--print empty text is 0" 0 "$(forms 0 0000000000000000 0000000000000000)" "^$"
  run -- --print 12a
  expect "--print a trailing letter" 2 "^$" '^byteloom: "12a" is not a decimal number$'
  run -- --print 9999999999999999999
  expect "--print beyond the range" 2 "^$" '^byteloom: "9999999999999999999" is out of range: .*16 digits$'
  # shellcheck disable=SC2016 # a literal dollar sign, the hexadecimal prefix
  run -- --print '$10000000000000000'
  expect "--print 17 hexadecimal digits" 2 "^$" '^byteloom: "\$10000000000000000" is out of range: '
  run -- --print '$FG'
  expect "--print a letter beyond F" 2 "^$" '^byteloom: "\$FG" is not a decimal number$'
  run LANG=C.UTF-8 -- --print '２55'
  expect "--print a fullwidth digit" 2 "^$" '^byteloom: "２55" is not a decimal number$'
  run -- --print $'1\e[31m2'
  expect "--print escapes control characters" 2 "^$" '^byteloom: "1\\x1B\[31m2" is not a decimal number$'
  local spaces digits
  spaces=$(head -c 102400 /dev/zero | tr '\0' ' ')
  digits=$(head -c 102400 /dev/zero | tr '\0' 7)
  run -- --print "$spaces-42"
  expect "--print 100 kB of spaces before a number" 0 "$(forms -42 FFFFFFFFFFFFFFD6 D6FFFFFFFFFFFFFF)" "^$"
  run -- --print "$digits"
  expect "--print 100 kB of digits" 2 "^$" '^byteloom: "7{40}\.\.\." is out of range: '
  # Many values, in the order given, and what goes wrong with one of them.
  run -- --print 1 --print -- -5 12a 255
  expect "--print many values, one rejected" 2 \
    "$(forms "$(lines 1 0000000000000001 0100000000000000)" "$(lines -5 FFFFFFFFFFFFFFFB FBFFFFFFFFFFFFFF)" \
      "$(lines 255 00000000000000FF FF00000000000000)")" '^byteloom: "12a" is not a decimal number$'
  run -- --print -- -5
  expect "--print -- before a negative number" 0 "$(forms -5 FFFFFFFFFFFFFFFB FBFFFFFFFFFFFFFF)" "^$"
  run -- --print -x5
  expect "--print a negative number with an x prefix" 0 "$(forms -5 FFFFFFFFFFFFFFFB FBFFFFFFFFFFFFFF)" "^$"
  run -- --print $'\xff12\xc3'
  expect "--print bytes that are not UTF-8" 2 "^$" '^byteloom: "\\xFF12\\xC3" is not a decimal number$'
  # Standard input: "-", or no value beside a pipe or a file. Blank lines are
  # passed over but counted, CR LF ends a line, the last line needs no end.
  input $'1\n12a\n\n  \n0x10\r\n\xff3\n7'
  run -- --print
  expect "--print lines of standard input" 2 \
    "$(forms "$(lines 1 0000000000000001 0100000000000000)" "$(lines 16 0000000000000010 1000000000000000)" \
      "$(lines 7 0000000000000007 0700000000000000)")" \
    "^byteloom: line 2: \"12a\" is not a decimal number${nl}byteloom: line 6: \"\\\\xFF3\" is not a decimal number$"
  input $'EF BE AD DE\n{0x34, 0x12}\n12 3\n'
  run -- --print 0 - --from le --only le --only dec --style bytes
  expect "--print - between values, from little-endian bytes" 2 \
    "^00 00 00 00 00 00 00 00${nl}0${nl}EF BE AD DE 00 00 00 00${nl}3735928559${nl}34 12 00 00 00 00 00 00${nl}4660$" \
    '^byteloom: line 3: "12 3" is not little-endian hexadecimal: "3" does not make whole bytes \(two digits a byte\)$'
  input $'18446744073709551615\n'
  run -- --print --unsigned --json
  expect "--print --unsigned --json" 0 \
    '^\{"input":"18446744073709551615","dec":"18446744073709551615","be":"FFFFFFFFFFFFFFFF","le":"FFFFFFFFFFFFFFFF"\}$' "^$"
  input ""
  run -- --print -
  expect "--print - of an empty input" 0 "^$" "^$"
  # A line beyond 1 MiB is rejected unread, and the next line is read as ever.
  { head -c 1048600 /dev/zero | tr '\0' 7; printf '\n5\n'; } >"$scratch/in"
  run -- --print --only dec
  expect "--print a line beyond 1 MiB" 2 "^5$" \
    '^byteloom: line 1: "7{40}\.\.\." is too long: a line holds at most 1048576 bytes$'
  from=/dev/null
  run -- --print --from hex 1
  expect "--print --from of another name" 2 "^$" "^byteloom: --from takes dec, be, le, bin, oct, float, not 'hex'${nl}${usage}$"
  run -- --print --width 32 --from le 'EF BE AD DE'
  expect "--print --width 32 from little-endian bytes" 0 "^-559038737${nl}DEADBEEF${nl}EFBEADDE$" "^$"
  run -- --print --width 16 --from float --only be --only float --json 65504
  expect "--print --width 16 --from float --json" 0 '^\{"input":"65504","be":"7BFF","float":"65500"\}$' "^$"
  run -- --print --width 8 --only float 1
  expect "--print --width 8 --only float" 2 "^$" \
    "^byteloom: an 8-bit value has no floating-point form: float takes --width 16, 32 or 64${nl}${usage}$"
  run -- --print --style c --only float 1
  expect "--print --style c --only float" 2 "^$" \
    "^byteloom: --style c does not apply to float, which takes plain${nl}${usage}$"
  run -- --json
  expect "--json without --print" 2 "^$" "^byteloom: --json shapes what --print prints: give --print too${nl}${usage}$"
  # Words that no option takes, and options no one knows: a short usage line, exit 2.
  run -- foo
  expect "a stray word" 2 "^$" "^byteloom: unexpected argument 'foo'${nl}${usage}$"
  run -- --print 1 extra
  expect "a word after --print's text is another value" 2 "$(forms 1 0000000000000001 0100000000000000)" \
    '^byteloom: "extra" is not a decimal number$'
  run QT_QPA_PLATFORM=offscreen -- --bogus
  expect "an unknown option" 2 "^$" "^byteloom: Unknown option 'bogus'\.${nl}${usage}$"
  run -- --bogus
  expect "an unknown option without a display" 2 "^$" "^byteloom: Unknown option 'bogus'\.${nl}${usage}$"
  run QT_QPA_PLATFORM=offscreen -- -platform offscreen stray
  expect "a stray word after the toolkit's options" 2 "^$" \
    "^byteloom: unexpected argument 'stray'${nl}${usage}$"
  # Whatever locale the toolkit finds (none, C, one not generated on the
  # machine), stderr holds the program's words alone.
  local locale
  # A translated language under a codeset other than UTF-8 speaks English:
  # its words would be garbled there (de_AT.ISO-8859-1 reads German otherwise).
  for locale in LANG=C LC_ALL=POSIX LANG=de_AT.ISO-8859-1 LANG=xx_XX.UTF-8; do
    run "$locale" -- --print 12a
    expect "--print a trailing letter under $locale" 2 "^$" '^byteloom: "12a" is not a decimal number$'
    run "$locale" -- --version
    expect "--version under $locale" 0 "^byteloom [0-9]+\.[0-9]+\.[0-9]+$" "^$"
  done
  run LANG=de_AT.UTF-8 -- --print 12a
  expect "--print a trailing letter under LANG=de_AT.UTF-8" 2 "^$" '^byteloom: "12a" ist keine Dezimalzahl$'

  # In the user's language, with the same exit codes.
  run LANG=zh_CN.UTF-8 -- --print 12a
  expect "--print a trailing letter in Chinese" 2 "^$" '^byteloom: "12a" 不是十进制数$'
  run LANG=zh_CN.UTF-8 -- foo
  expect "a stray word in Chinese" 2 "^$" "^byteloom: 多余的参数“foo”${nl}用法："
  run LANG=zh_CN.UTF-8 -- --help
  expect "--help names the window's keys in Chinese" 0 "Alt\+1 至 Alt\+4.*Alt\+C、Alt\+S.*Alt\+P.*右键菜单" "^$"
  input $'1\nx\n'
  run LANG=zh_CN.UTF-8 -- --print --from be
  expect "a rejected line in Chinese" 2 "$(forms 1 0000000000000001 0100000000000000)" \
    '^byteloom: 第 2 行："x" 不是大端十六进制："x" 不是十六进制数字$'
  from=/dev/null
}

# --print without a value, typed at a terminal, has forgotten its value.
terminal() {
  local said status=0
  said=$(env -i PATH="$PATH" HOME="$scratch" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    timeout 20 script -qec "'$program' --print" /dev/null </dev/null 2>&1) || status=$?
  said=${said//$'\r'/}
  if [[ $status == 2 && $said =~ ^byteloom:\ Missing\ value\ after\ \'--print\'\.${nl}${usage}$ ]]; then
    pass "--print without a value at a terminal"
  else
    fail "--print without a value at a terminal" "exit status $status; said: ${said:0:300}"
  fi
}

# A reader that goes away after the first line ends the program at once,
# however long the input (here endless): quietly by SIGPIPE, or, where that
# signal is ignored, with the write failure said and status 3.
reader_gone() {
  local statuses said
  said=$( (timeout 20 bash -c 'yes 255 | "$1" --print - | head -n 1; echo "${PIPESTATUS[*]}"' _ "$program") 2>"$scratch/err")
  statuses=${said##*$'\n'}
  if [[ ${said%%$'\n'*} == 255 && $statuses =~ ^[0-9]+\ 141\ 0$ && ! -s $scratch/err ]]; then
    pass "--print - | head -n 1, SIGPIPE as it comes"
  else
    fail "--print - | head -n 1, SIGPIPE as it comes" "said '${said:0:200}', stderr '$(head -c 300 "$scratch/err")'"
  fi
  said=$( (trap '' PIPE; timeout 20 bash -c 'yes 255 | "$1" --print - | head -n 1; echo "${PIPESTATUS[*]}"' _ "$program") 2>"$scratch/err")
  statuses=${said##*$'\n'}
  if [[ ${said%%$'\n'*} == 255 && $statuses =~ ^[0-9]+\ 3\ 0$ ]] &&
    grep -qx 'byteloom: the output could not be written: Broken pipe' "$scratch/err"; then
    pass "--print - | head -n 1, SIGPIPE ignored"
  else
    fail "--print - | head -n 1, SIGPIPE ignored" "said '${said:0:200}', stderr '$(head -c 300 "$scratch/err")'"
  fi
}

# Every option that writes says so when the write fails, and never exits 0.
failed_writes() {
  local arguments target cause
  for target in /dev/full closed; do
    cause="No space left on device"
    [[ $target == closed ]] && cause="Bad file descriptor"
    for arguments in "--print 255" "--print -1" "--print 1 2 3" --help --help-all --version; do
      into=$target
      # shellcheck disable=SC2086 # the option and its text, split on purpose
      run -- $arguments
      into=$scratch/out
      expect "$arguments into $target" 3 "^$" \
        "^byteloom: the output could not be written: $cause$"
    done
  done
  # Lines of standard input, and the message in the user's language.
  input $'1\n2\n'
  into=/dev/full
  run -- --print -
  expect "--print - into /dev/full" 3 "^$" "^byteloom: the output could not be written: No space left on device$"
  run LANG=zh_CN.UTF-8 -- --print 255
  into=$scratch/out
  from=/dev/null
  expect "--print into /dev/full in Chinese" 3 "^$" "^byteloom: 无法写入输出: "
  # A rejected text writes only to stderr: its status stays 2.
  into=/dev/full
  run -- --print 12a
  into=$scratch/out
  expect "--print a rejected text into /dev/full" 2 "^$" '^byteloom: "12a" is not a decimal number$'
}

# A display number with no X server behind it on this machine.
free_display() {
  local n=99
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  echo ":$n"
}

unreachable_display() {
  local display
  display=$(free_display)
  run DISPLAY="$display" --
  expect "DISPLAY naming no server" 1 "^$" \
    "^byteloom: no graphical display could be reached \(tried DISPLAY=\"$display\"\)"
  run WAYLAND_DISPLAY=wayland-missing --
  expect "only WAYLAND_DISPLAY, naming no socket" 1 "^$" \
    "no graphical display could be reached \(tried WAYLAND_DISPLAY=\"wayland-missing\"\)"
  run QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-missing --
  expect "the Wayland platform without a compositor" 1 "^$" \
    "no graphical display could be reached \(tried QT_QPA_PLATFORM=\"wayland\", WAYLAND_DISPLAY=\"wayland-missing\"\)"
  run QT_QPA_PLATFORM=nonsense --
  expect "an unknown QT_QPA_PLATFORM" 1 "^$" \
    "^byteloom: no graphical display could be reached \(tried QT_QPA_PLATFORM=\"nonsense\"\)"
  run --
  expect "no display named at all" 1 "^$" "^byteloom: no graphical display found"
  # The window's part words its message as the command line does: in the
  # user's language, in English under a codeset other than UTF-8.
  run LANG=de_DE.UTF-8 DISPLAY="$display" --
  expect "DISPLAY naming no server, in German" 1 "^$" \
    "^byteloom: keine grafische Anzeige erreichbar \(versucht: DISPLAY=\"$display\"\)"
  run LANG=de_DE.ISO-8859-1 DISPLAY="$display" --
  expect "DISPLAY naming no server, under a Latin-1 codeset" 1 "^$" \
    "^byteloom: no graphical display could be reached \(tried DISPLAY=\"$display\"\)"
}

# Every message the command line says, in English and in Chinese, is the
# program's own line: "byteloom: " first, the usage line after a usage error,
# nothing of the toolkit's.
own_messages() {
  local language case said
  local -a words
  # The words of each command line parted by "|".
  local -a cases=(
    "--bogus" "--print|--json=yes|1" "--print|--from" "foo" "--print|--from|hex|1" "--json"
    "--print|12a" "--print|99999999999999999999" "--print|--unsigned|-1" "--print|--from|be|{}"
    "--print|--from|be|0x" "--print|--from|be|{0x12" "--print|--from|be|{0x12 0x34}"
    "--print|--from|be|123456789ABCDEF012345" "--print|--from|le|12 3" "--print|--from|be|0xZZ")
  for language in LANG=C.UTF-8 LANG=zh_CN.UTF-8; do
    for case in "${cases[@]}"; do
      IFS='|' read -ra words <<<"$case"
      run "$language" -- "${words[@]}"
      said=${err%%$'\n'*}
      if [[ $status != 2 ]]; then
        fail "$case under $language" "exit status $status; stderr: ${err:0:300}"
      elif [[ $said != "byteloom: "* || $err =~ QString|qt\.|Qt ]]; then
        fail "$case under $language" "not the program's own words: ${err:0:300}"
      elif [[ $err == *$'\n'* && ${err#*$'\n'} != Usage:* && ${err#*$'\n'} != 用法：* ]]; then
        fail "$case under $language" "a line beside the message: ${err:0:300}"
      else
        pass "$case under $language"
      fi
    done
  done
}

# The command line maps no library of the toolkit, the display or its text
# (Qt, X11, fontconfig, ICU, D-Bus); the window's part, run only when the
# window opens, does.
light() {
  own_messages
  local arguments loaded
  for arguments in "--print 255" --help --version --bogus; do
    # shellcheck disable=SC2086 # the option and its text, split on purpose
    run LD_DEBUG=libs -- $arguments
    loaded=$(grep -o 'calling init: [^ ]*' <<<"$err")
    if ! grep -q 'libc\.so' <<<"$loaded"; then
      fail "$arguments maps no toolkit" "no library loading was traced: ${err:0:300}"
    elif grep -Eq 'libQt|libX11|libxcb|libfontconfig|libicu|libdbus|libGL' <<<"$loaded"; then
      fail "$arguments maps no toolkit" "$(tr '\n' ' ' <<<"$loaded")"
    else
      pass "$arguments maps no toolkit"
    fi
  done
  run -- --only %3 --print 5
  expect "a value holding a placeholder is said as written" 2 "^$" \
    "^byteloom: --only takes dec, be, le, bin, oct, float, not '%3'${nl}${usage}$"
  run -- --print --from $'b\xff'
  expect "a usage error shows a byte that is not UTF-8" 2 "^$" \
    "^byteloom: --from takes dec, be, le, bin, oct, float, not 'b\\\\xFF'${nl}${usage}$"
  run LANG=zh_CN.UTF-8 -- --print --from $'b\xff'
  # shellcheck disable=SC1111 # the Chinese quotes are the message's own
  expect "a usage error shows a byte that is not UTF-8 in Chinese" 2 "^$" \
    "^byteloom: --from 只接受 dec, be, le, bin, oct, float，而不是“b\\\\xFF”${nl}用法："
  from=closed
  run -- --print -
  from=/dev/null
  expect "--print - with standard input closed" 2 "^$" \
    "^byteloom: standard input could not be read: Bad file descriptor$"
  # Without its window's part, the command line still prints; the window is a clear message.
  local alone=$scratch/alone
  mkdir "$alone"
  cp "$program" "$alone/byteloom"
  program=$alone/byteloom run -- --print 255
  expect "--print without the window's part" 0 "$(forms 255 00000000000000FF FF00000000000000)" "^$"
  program=$alone/byteloom run DISPLAY=:0 --
  expect "the window without its part" 1 "^$" \
    "^byteloom: the window could not be started: .*/byteloom-window: No such file or directory$"
}

case ${2:-} in
  command-line) command_line; terminal; reader_gone ;;
  failed-writes) failed_writes ;;
  unreachable-display) unreachable_display ;;
  light) light ;;
  *) echo "usage: $0 PROGRAM command-line|failed-writes|unreachable-display|light" >&2; exit 2 ;;
esac
report_tally
((report_failed == 0))
