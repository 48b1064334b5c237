// Returns once the window manager has handled every event the X server sent
// it before this call, ROUNDS times over.
//
// Why: a window manager that binds a press in its windows (openbox focuses and
// raises on a click) holds each click on a client with a synchronous pointer
// grab and passes it on only when it has run those bindings. Keys are not
// held: a key sent meanwhile reaches the field that had the focus before the
// click. A request the window manager answers, sent after the click, is
// answered only after it has passed the click on, so a driver that waits for
// the answer before it types types into the clicked field. Each press of a
// double click is held in turn, and the second one reaches the window manager
// only once the first is passed on: one round a press.
//
// The request is _NET_REQUEST_FRAME_EXTENTS for a window of our own that is
// never mapped; the answer is its _NET_FRAME_EXTENTS property. Without a
// window manager that offers it, nothing holds a click and this returns at once.
//
// Usage: window_manager_sync [ROUNDS]   (1 by default; exit 1 if an answer
// does not come within 20 seconds)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "root_list.h"

namespace {

constexpr auto kAnswerLimit = std::chrono::seconds(20);

// Waits for the next event of `display`, at most until `deadline`.
bool NextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent* event) {
  while (XPending(display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
  XNextEvent(display, event);
  return true;
}

// One request and its answer.
bool RoundTrip(Display* display, Window window, Atom request, Atom answer) {
  XDeleteProperty(display, window, answer);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = request;
  message.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(display);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
  XEvent event;
  while (NextEvent(display, deadline, &event)) {
    if (event.type == PropertyNotify && event.xproperty.atom == answer &&
        event.xproperty.state == PropertyNewValue) {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
  if (argc > 2 || rounds < 1) {
    std::fputs("usage: window_manager_sync [ROUNDS]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("window_manager_sync: no X display\n", stderr);
    return 1;
  }
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom answer = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  int status = 0;
  if (RootListHolds(display, "_NET_SUPPORTED", XA_ATOM, request)) {
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, CopyFromParent,
                      InputOnly, CopyFromParent, CWEventMask, &attributes);
    for (long round = 0; round < rounds && status == 0; ++round) {
      if (!RoundTrip(display, window, request, answer)) {
        std::fputs("window_manager_sync: the window manager did not answer within 20 s\n", stderr);
        status = 1;
      }
    }
    XDestroyWindow(display, window);
  }
  XCloseDisplay(display);
  return status;
}
