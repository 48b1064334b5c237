# shellcheck shell=bash
# A real X server with two monitors side by side, and openbox: Xorg with the
# dummy video driver, whose RandR outputs DUMMY0 and DUMMY1 each get a mode,
# the second right of the first. Qt makes one screen of each output; Xvfb and
# Xephyr have a single output. Xorg needs root. Source scripts/lib/xvfb.sh
# first, then:
#   two_monitors_start DIR WIDTHxHEIGHT   # its configuration and log in DIR

two_monitors_start() {
  local dir=$1 mode=$2
  mkdir -p "$dir/no-config-snippets"
  # No input devices of its own: the tests type and click through XTEST.
  cat >"$dir/xorg.conf" <<'EOF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 8192 4096
  EndSubSection
EndSection
EOF
  x_server_start Xorg -config "$dir/xorg.conf" -configdir "$dir/no-config-snippets" \
    -logfile "$dir/xorg-server.log" || return 1
  # The driver connects an output once it has a mode.
  xrandr --addmode DUMMY1 "$mode" &&
    xrandr --output DUMMY0 --mode "$mode" --pos 0x0 --output DUMMY1 --mode "$mode" --right-of DUMMY0 ||
    return 1
  x_window_manager_start
}
