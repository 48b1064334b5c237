// Byteloom's start-up: the application object, the one window, the event loop.
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "main_form.h"

namespace {

// Without a display Qt aborts with a platform-plugin trace; say it plainly instead.
bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
               "Start Byteloom from a desktop session, or under Xvfb.\n",
               stderr);
    return 1;
  }
  byteloom::Application application(argc, argv);
  TfrmMain window;
  frmMain = &window;
  window.show();
  const int exitCode = application.exec();
  frmMain = nullptr;
  return exitCode;
}
