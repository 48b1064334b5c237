// The command line, read before any window, display or toolkit is needed.
#pragma once

#include <optional>

namespace byteloom {

// Carries out --help, --help-all, --version and --print, which need no
// display, and says what is wrong with a wrong command line; returns the exit
// code. Nothing when the window is to open.
std::optional<int> RunWindowlessOptions(int argc, char** argv);

}  // namespace byteloom
