// Reading the window manager's lists on the root window (_NET_SUPPORTED,
// _NET_CLIENT_LIST...), for the small X clients beside the desktop tests.
#pragma once

#include <X11/Xlib.h>

// Whether the root window's list `property`, of 32-bit items of `type`
// (XA_ATOM, XA_WINDOW), holds `item`.
inline bool RootListHolds(Display* display, const char* property, Atom type, unsigned long item) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False),
                         0, 4096, False, type, &actualType, &format, &count, &left,
                         &data) != Success) {
    return false;
  }
  bool found = false;
  // Xlib hands 32-bit items over as longs.
  for (unsigned long i = 0; data != nullptr && format == 32 && i < count; ++i) {
    found = found || reinterpret_cast<const unsigned long*>(data)[i] == item;
  }
  if (data != nullptr) XFree(data);
  return found;
}
