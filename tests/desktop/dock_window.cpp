// A dock, as a panel or task bar is: a window along one edge of the screen
// that reserves that strip (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), so that
// the window manager takes it out of the work area. It stays until it is ended,
// and fails when no window manager takes it on within ten seconds.
// Usage: dock_window left|right|top|bottom SIZE
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "root_list.h"

int main(int argc, char** argv) {
  const char* sides[] = {"left", "right", "top", "bottom"};
  int side = -1;
  for (int i = 0; argc == 3 && i < 4; ++i) {
    if (std::strcmp(argv[1], sides[i]) == 0) side = i;
  }
  const long size = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
  if (side < 0 || size <= 0) {
    std::fputs("usage: dock_window left|right|top|bottom SIZE\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("dock_window: no X display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const long width = DisplayWidth(display, screen);
  const long height = DisplayHeight(display, screen);
  const bool vertical = side < 2;  // along the left or right edge
  const long x = side == 1 ? width - size : 0;
  const long y = side == 3 ? height - size : 0;
  const Window dock = XCreateSimpleWindow(display, RootWindow(display, screen), static_cast<int>(x),
                                          static_cast<int>(y),
                                          static_cast<unsigned>(vertical ? size : width),
                                          static_cast<unsigned>(vertical ? height : size), 0, 0,
                                          WhitePixel(display, screen));

  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dockType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(display, dock, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dockType), 1);
  // left, right, top, bottom; then the start and end of each strip along its edge.
  long strut[12] = {};
  strut[side] = size;
  strut[4 + 2 * side] = 0;
  strut[5 + 2 * side] = (vertical ? height : width) - 1;
  XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL,
                  32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
  XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
  XMapWindow(display, dock);
  XFlush(display);
  // Until the window manager lists the dock among the windows it manages. One
  // still starting may let a map pass unmanaged: map again.
  for (int tries = 1; !RootListHolds(display, "_NET_CLIENT_LIST", XA_WINDOW, dock); ++tries) {
    if (tries == 200) {
      std::fputs("dock_window: no window manager took the dock on\n", stderr);
      return 1;
    }
    if (tries % 20 == 0) {
      XUnmapWindow(display, dock);
      XMapWindow(display, dock);
      XFlush(display);
    }
    usleep(50 * 1000);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
  }
}
