#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the machine lacks:
#   install-deps.sh run         for building and running the program;
#   install-deps.sh plain-test  for the plain build's tests and the package's
#                               checks besides (test.sh --plain-only);
#   install-deps.sh [test]      for every test, the benchmarks, the fuzzers and
#                               the other Debian release's root besides;
#   install-deps.sh release-root  for making that root alone, so that it can
#                               be made while the rest is being installed.
# Safe to run again: present packages are skipped.
set -euo pipefail

need=${1:-test}
case $need in
  run | plain-test | test | release-root) ;;
  *)
    echo "usage: install-deps.sh [run | plain-test | test | release-root]" >&2
    exit 2
    ;;
esac
# What building and running the program needs.
packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-arphic-uming fonts-dejavu-core fonts-ipaexfont-mincho
)
[[ $need == release-root ]] && packages=(debootstrap)
# What the tests, the screenshots and the package's checks need besides.
if [[ $need == plain-test || $need == test ]]; then
  packages+=(
    libgtest-dev libgmock-dev
    xvfb openbox xdotool xclip x11-utils imagemagick libx11-dev
    wmctrl  # the window manager's states: kept above others
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils  # two monitors: Xorg, xrandr
    desktop-file-utils appstream
    weston qt6-wayland
    at-spi2-core dbus python3-pyatspi qt6-gtk-platformtheme
    orca speech-dispatcher speech-dispatcher-audio-plugins
    locales  # the sources the screen reader's German run makes its locale from
    espeak-ng  # the voice the spoken digits are checked with
    dpkg-dev lintian file man-db
    # the Debian package's build (debian/control's Build-Depends besides
    # the above) and its checks: hardening-check, autopkgtest's runner
    build-essential debhelper python3-fonttools devscripts autopkgtest
  )
fi
# What the benchmarks, the fuzzers and the other Debian release's root need.
if [[ $need == test ]]; then
  packages+=(libbenchmark-dev clang libclang-rt-dev debootstrap)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
