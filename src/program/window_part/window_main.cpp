// The window's part of the program, a private executable that the command
// line runs only when the window is to open (window_start.h), with the
// arguments it was given: the application object, the one window, the event
// loop.
#include <cstdio>
#include <memory>

#include "application/application.h"
#include "application/user_language.h"
#include "form/main_form.h"
#include "platform/client_buffers.h"
#include "platform/display_guard.h"
#include "toolkit_messages.h"

int main(int argc, char** argv) {
  byteloom::InstallToolkitMessageFilter();
  if (byteloom::NoDisplayNamed()) {
    const QString message = byteloom::InUserLanguage(
        "CommandLine",
        QT_TRANSLATE_NOOP("CommandLine",
                          "byteloom: no graphical display found (DISPLAY and WAYLAND_DISPLAY are "
                          "unset).\nStart Byteloom from a desktop session, or under Xvfb.\n"));
    std::fputs(message.toLocal8Bit().constData(), stderr);
    return 1;
  }
  byteloom::LeaveOutClientBuffers();
  std::unique_ptr<byteloom::Application> application;
  {
    const byteloom::DisplayGuard guard;
    application = std::make_unique<byteloom::Application>(argc, argv);
  }
  TfrmMain window;
  frmMain = &window;
  window.show();
  const int exitCode = application->exec();
  frmMain = nullptr;
  return exitCode;
}
