# A fontconfig that sees the DejaVu fonts alone: what a system without any
# other font offers, for checking that the built-in faces draw the rest.
# shellcheck shell=bash

readonly DEJAVU_DIR=/usr/share/fonts/truetype/dejavu

# write_dejavu_only_config FOLDER: writes FOLDER/dejavu-only.conf, its cache in
# FOLDER too, and prints the file's path (for FONTCONFIG_FILE).
write_dejavu_only_config() {
  cat >"$1/dejavu-only.conf" <<EOF_CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$DEJAVU_DIR</dir>
  <cachedir>$1/fontconfig-cache</cachedir>
</fontconfig>
EOF_CONF
  echo "$1/dejavu-only.conf"
}
