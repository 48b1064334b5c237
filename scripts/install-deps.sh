#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the machine lacks for running
# (install-deps.sh run) or for testing too (install-deps.sh, the default).
# Safe to run again: present packages are skipped.
set -euo pipefail

# What building and running the program needs.
packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-arphic-uming fonts-dejavu-core
)
# What the tests, benchmarks, fuzzers and screenshots need besides.
if [[ ${1:-test} == test ]]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    xvfb openbox xdotool xclip x11-utils imagemagick libx11-dev
    desktop-file-utils appstream
    weston qt6-wayland
    at-spi2-core dbus python3-pyatspi qt6-gtk-platformtheme
    orca speech-dispatcher speech-dispatcher-audio-plugins
    espeak-ng  # the voice the spoken digits are checked with
    dpkg-dev lintian file man-db
    debootstrap  # the other Debian release's root
  )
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
