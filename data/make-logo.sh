#!/usr/bin/env bash
# Draws the contact panel's logo at a whole-number scale with ImageMagick and
# the DejaVu fonts (fonts-dejavu-core): four cells in the window's orange and
# blue holding the digits 0 to 7, and beside them the name and the three forms.
# The 142 x 52 logo is data/logo.jpg; data/logo@2x.png, its version for
# screens with a device pixel ratio of 2, was made with
#   bash data/make-logo.sh 2 data/logo@2x.png
# Places and font sizes are given at scale 1 and multiplied.
set -euo pipefail
scale=${1:?usage: make-logo.sh SCALE OUT.png}
out=${2:?usage: make-logo.sh SCALE OUT.png}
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

convert -size "$((142 * scale))x$((52 * scale))" xc:white -density 72 "${draw[@]}" \
  -font "$fonts/DejaVuSansMono-Bold.ttf" -pointsize "$(s 11.2)" -fill white \
  -annotate "+$(s 7.4)+$(s 29.8)" '01234567' \
  -font "$fonts/DejaVuSans-Bold.ttf" -pointsize "$(s 14.4)" -fill '#142256' \
  -annotate "+$(s 67)+$(s 27.8)" 'Byteloom' \
  -font "$fonts/DejaVuSans.ttf" -pointsize "$(s 8.4)" -fill '#777777' \
  -annotate "+$(s 67.5)+$(s 39.8)" 'dec · hex · LE' \
  -strip -define png:exclude-chunks=date,time "PNG24:$out"
