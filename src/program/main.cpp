// Byteloom's start-up: the command line, the application object, the one
// window, the event loop.
#include <cstdio>
#include <memory>

#include "application.h"
#include "command_line.h"
#include "display_guard.h"
#include "main_form.h"

namespace {

// On Wayland the toolkit would set up its EGL client buffers, which a window
// drawn in software never uses, for tens of megabytes. A value the user set
// is left alone; no process is started that would inherit it.
void DrawWithoutClientBuffers() {
  if (!qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) {
    qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto exitCode = byteloom::RunWindowlessOptions(argc, argv)) return *exitCode;
  if (byteloom::NoDisplayNamed()) {
    std::fputs("byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
               "Start Byteloom from a desktop session, or under Xvfb.\n",
               stderr);
    return 1;
  }
  DrawWithoutClientBuffers();
  std::unique_ptr<byteloom::Application> application;
  {
    const byteloom::DisplayGuard guard;
    application = std::make_unique<byteloom::Application>(argc, argv);
  }
  byteloom::RejectUnknownOptions(*application);
  TfrmMain window;
  frmMain = &window;
  window.show();
  const int exitCode = application->exec();
  frmMain = nullptr;
  return exitCode;
}
