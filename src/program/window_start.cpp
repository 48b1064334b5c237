#include "window_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "said.h"

namespace byteloom {
namespace {

constexpr const char* kWindowPart = "byteloom-window";

// The folder of the running executable, with its "/".
std::string ExecutableFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return {};
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

// A second executable rather than a library loaded into this one: measured
// side by side, both map the window as soon as the program did before, but
// the loaded library kept this program's own pages (its C++ library among
// them) beside the window's, 290 kB more at its peak; run in this process's
// place, the window's part starts from nothing of the command line's. It
// keeps the process, its arguments (the toolkit's options, the name it was
// called by) and its environment.
int StartWindow(char** argv) {
  const std::string folder = ExecutableFolder();
  // Beside the executable in the build tree; the package's private folder when installed.
  std::string tried;
  for (const std::string& place : {folder, folder + BYTELOOM_WINDOW_PART_DIR "/"}) {
    tried = place + kWindowPart;
    execv(tried.c_str(), argv);
    if (errno != ENOENT) break;  // there, but it would not run: that is the one to tell of
  }
  const std::string said =
      Said(QT_TRANSLATE_NOOP("CommandLineOnly", "byteloom: the window could not be started: %1"),
           {tried + ": " + SystemError(errno)});
  std::fprintf(stderr, "%s\n", said.c_str());
  return 1;
}

}  // namespace byteloom
