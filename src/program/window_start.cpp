#include "window_start.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "said.h"
#include "window_part/window_entry.h"

namespace byteloom {
namespace {

// The folder of the running executable, with its "/".
std::string ExecutableFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return {};
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

// A library rather than a second executable the command line would exec:
// loaded into this process, the window starts as soon (one process image
// fewer to map and link), and the window's process stays the one the user
// started, under its name and arguments.
int StartWindow(int argc, char** argv) {
  const std::string folder = ExecutableFolder();
  // Beside the executable in the build tree; the package's private folder when
  // installed. A part that is there but fails to load is the one to tell of.
  std::string error;
  for (const std::string& place : {folder, folder + BYTELOOM_WINDOW_PART_DIR "/"}) {
    const std::string path = place + BYTELOOM_WINDOW_PART_FILE;
    void* part = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (part != nullptr) {
      const auto entry = reinterpret_cast<decltype(&byteloom_window_main)>(
          dlsym(part, BYTELOOM_WINDOW_ENTRY));
      if (entry != nullptr) return entry(argc, argv);
    }
    error = dlerror();
    if (access(path.c_str(), F_OK) == 0) break;
  }
  const std::string said = Said(
      QT_TRANSLATE_NOOP("CommandLine", "byteloom: the window could not be started: %1"), {error});
  std::fprintf(stderr, "%s\n", said.c_str());
  return 1;
}

}  // namespace byteloom
