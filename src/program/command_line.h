// The command line, read before any window or display is needed.
#pragma once

#include <optional>

class QCoreApplication;

namespace byteloom {

// Carries out --help, --version and --print, which need no display, and
// returns the exit code; nothing when the window is to open.
std::optional<int> RunWindowlessOptions(int argc, char** argv);

// Once the application has taken the toolkit's own options (-platform,
// -style...), stops with a message at any option left that is unknown.
void RejectUnknownOptions(const QCoreApplication& application);

}  // namespace byteloom
