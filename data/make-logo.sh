#!/usr/bin/env bash
# Draws the contact panel's logo at a whole-number scale with ImageMagick and
# the DejaVu fonts (fonts-dejavu-core): four cells in the window's orange and
# blue holding the digits 0 to 7, and beside them the name and the three forms.
# Usage: make-logo.sh [--dark] SCALE OUT.png
#
# Without --dark the logo stands on a white ground, for light panels. The
# 142 x 52 data/logo.png is the original JPEG logo decoded as it was (its
# compression's traces included), so it is not redrawn; its versions for
# screens with a device pixel ratio of 2 and of 3 were made with
#   bash data/make-logo.sh 2 data/logo@2x.png
#   bash data/make-logo.sh 3 data/logo@3x.png
# With --dark the ground is transparent, so the panel shows through, and the
# name and the line of forms are light enough to read on dark panels:
#   bash data/make-logo.sh --dark 1 data/logo-dark.png
#   bash data/make-logo.sh --dark 2 data/logo-dark@2x.png
#   bash data/make-logo.sh --dark 3 data/logo-dark@3x.png
# Places and font sizes are given at scale 1 and multiplied.
set -euo pipefail
usage='usage: make-logo.sh [--dark] SCALE OUT.png'
ground=white name_colour='#142256' forms_colour='#777777' format=PNG24
if [[ ${1:-} == --dark ]]; then
  # No pixel of the dark logo's own is near white outside the cells' digits:
  # each colour keeps one channel below 240.
  ground=none name_colour='#D8E0FF' forms_colour='#B0B0B0' format=PNG32
  shift
fi
scale=${1:?$usage}
out=${2:?$usage}
fonts=/usr/share/fonts/truetype/dejavu

# s VALUE: VALUE at the scale (VALUE may have a fraction).
s() { awk -v v="$1" -v k="$scale" 'BEGIN { printf "%g", v * k }'; }

draw=()
for i in 0 1 2 3; do
  colour='#FF8040'
  ((i % 2 == 1)) && colour='#8080FF'
  left=$((6 + 14 * i))
  draw+=(-fill "$colour" -draw "rectangle $((left * scale)),$((10 * scale)) $(((left + 14) * scale - 1)),$((42 * scale - 1))")
done

convert -size "$((142 * scale))x$((52 * scale))" "xc:$ground" -density 72 "${draw[@]}" \
  -font "$fonts/DejaVuSansMono-Bold.ttf" -pointsize "$(s 11.2)" -fill white \
  -annotate "+$(s 7.4)+$(s 29.8)" '01234567' \
  -font "$fonts/DejaVuSans-Bold.ttf" -pointsize "$(s 14.4)" -fill "$name_colour" \
  -annotate "+$(s 67)+$(s 27.8)" 'Byteloom' \
  -font "$fonts/DejaVuSans.ttf" -pointsize "$(s 8.4)" -fill "$forms_colour" \
  -annotate "+$(s 67.5)+$(s 39.8)" 'dec · hex · LE' \
  -strip -define png:exclude-chunks=date,time "$format:$out"
