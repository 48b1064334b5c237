// An X client that owns a selection (CLIPBOARD unless named) and never answers
// a request for it, as a hung or slow program would. It prints one line per
// event, with the milliseconds since it took the selection:
//   owner <ms>             it holds the selection
//   request <target> <ms>  a client asked for the selection as <target>
//   cleared <ms>           another client took the selection; it then exits
// Usage: silent_clipboard_owner [SELECTION]
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void PrintRequest(Display* display, const XSelectionRequestEvent& request, long long at) {
  char* name = XGetAtomName(display, request.target);
  std::printf("request %s %lld\n", name != nullptr ? name : "?", at);
  if (name != nullptr) XFree(name);
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("silent_clipboard_owner: no X display\n", stderr);
    return 1;
  }
  const Atom selection = XInternAtom(display, argc > 1 ? argv[1] : "CLIPBOARD", False);
  const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, selection, owner, CurrentTime);
  if (XGetSelectionOwner(display, selection) != owner) {
    std::fputs("silent_clipboard_owner: the selection could not be taken\n", stderr);
    return 1;
  }
  const Clock::time_point start = Clock::now();
  std::printf("owner %lld\n", MillisecondsSince(start));
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionRequest) {
      PrintRequest(display, event.xselectionrequest, MillisecondsSince(start));
    } else if (event.type == SelectionClear) {
      std::printf("cleared %lld\n", MillisecondsSince(start));
      std::fflush(stdout);
      break;
    }
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
