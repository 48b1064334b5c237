# shellcheck shell=bash
# The compiler and linker flags Debian builds its own packages with (fortify,
# stack protector, read-only relocations), as cmake options in
# debian_cmake_flags. Needs dpkg-buildflags (package dpkg-dev).
debian_cmake_flags=(
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
