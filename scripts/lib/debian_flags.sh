# shellcheck shell=bash
# The compiler and linker flags Debian builds its own packages with (fortify,
# stack protector, read-only relocations) for the program and its window's
# library, as cmake options in debian_cmake_flags, with the release the
# package is built for and Debian's folders (/usr, the libraries' folder of
# the architecture, where the window's part lies). Needs
# dpkg-buildflags (package dpkg-dev).
# shellcheck source=SCRIPTDIR/debian_release.sh
source "$(dirname "${BASH_SOURCE[0]}")/debian_release.sh"
debian_cmake_flags=(
  "-DBYTELOOM_PACKAGE_REVISION=$package_revision"
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
  "-DCMAKE_SHARED_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
  -DCMAKE_INSTALL_PREFIX=/usr
)
