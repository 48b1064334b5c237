# shellcheck shell=bash disable=SC2034 # exec_argv is read by the sourcing script
# The command that a launcher runs for a desktop entry, read from its Exec key
# the way the Desktop Entry format defines it.

# desktop_exec_argv FILE: sets the array exec_argv to the words of the Exec
# key in FILE's [Desktop Entry] group, started with no files or URLs: the
# string escapes undone (\s \n \t \r \\), words split at spaces outside double
# quotes, backslash escapes inside quotes undone, the file and URL field codes
# (%f %F %u %U) dropped and %% read as %. Any other field code fails, since a
# test launch could not fill it in as a launcher would.
desktop_exec_argv() {
  local value
  value=$(awk '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]"); next }
    in_entry && /^Exec[ \t]*=/ { sub(/^Exec[ \t]*=[ \t]*/, ""); print; exit }
  ' "$1")
  if [[ -z $value ]]; then
    echo "desktop_exec_argv: $1 has no Exec key in [Desktop Entry]" >&2
    return 1
  fi

  # The string escapes of every value come first.
  local unescaped="" i c
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    if [[ $c == "\\" ]]; then
      i=$((i + 1))
      case ${value:i:1} in
        s) unescaped+=' ' ;;
        n) unescaped+=$'\n' ;;
        t) unescaped+=$'\t' ;;
        r) unescaped+=$'\r' ;;
        "\\") unescaped+="\\" ;;
        *) unescaped+="\\${value:i:1}" ;;
      esac
    else
      unescaped+=$c
    fi
  done

  exec_argv=()
  local word="" in_word=no quoted=no
  for ((i = 0; i < ${#unescaped}; i++)); do
    c=${unescaped:i:1}
    if [[ $quoted == yes ]]; then
      if [[ $c == "\\" ]]; then
        i=$((i + 1))
        word+=${unescaped:i:1}
      elif [[ $c == '"' ]]; then
        quoted=no
      else
        word+=$c
      fi
    elif [[ $c == '"' ]]; then
      quoted=yes
      in_word=yes
    elif [[ $c == ' ' ]]; then
      [[ $in_word == yes ]] && exec_argv+=("$word")
      word=""
      in_word=no
    else
      word+=$c
      in_word=yes
    fi
  done
  if [[ $quoted == yes ]]; then
    echo "desktop_exec_argv: unterminated quote in Exec=$value" >&2
    return 1
  fi
  [[ $in_word == yes ]] && exec_argv+=("$word")

  # Field codes: a word that is only a file or URL code goes; %% is a percent sign.
  local words=("${exec_argv[@]}") w
  exec_argv=()
  for w in "${words[@]}"; do
    case $w in
      %f | %F | %u | %U) continue ;;
    esac
    if [[ ${w//%%/} == *%* ]]; then
      echo "desktop_exec_argv: field code in '$w' that a test launch cannot fill in" >&2
      return 1
    fi
    exec_argv+=("${w//%%/%}")
  done
  if ((${#exec_argv[@]} == 0)); then
    echo "desktop_exec_argv: Exec=$value names no program" >&2
    return 1
  fi
}
