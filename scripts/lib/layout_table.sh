# shellcheck shell=bash disable=SC2034 # globals shared with the sourcing script
# The window's layout table as the program has it, read from what the
# layout_points tool prints: the window's place and heights, the fold delay,
# and every component's client rectangle.

declare -A comp_left comp_top comp_width comp_height

# load_layout TOOL: reads the layout table that TOOL (layout_points) prints.
# The desktop tests' other tools are built beside it: desktop_tools_dir.
load_layout() {
  local table name a b c d e f
  desktop_tools_dir=$(dirname "$1")
  table=$("$1")
  while read -r name a b c d e f; do
    case $name in
      window)
        layout_left=$a layout_top=$b layout_client_width=$c layout_client_height=$d
        layout_folded_height=$e layout_unfolded_height=$f
        ;;
      fold_delay_ms) layout_fold_delay_ms=$a ;;
      *) comp_left[$name]=$a comp_top[$name]=$b comp_width[$name]=$c comp_height[$name]=$d ;;
    esac
  done <<<"$table"
}
