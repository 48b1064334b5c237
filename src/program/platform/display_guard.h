// The toolkit ends the program with an abort and a plug-in trace when it
// cannot reach the display it was pointed at (DISPLAY naming no X server, a
// Wayland socket that is not there, an unknown QT_QPA_PLATFORM). While the
// application object connects, this guard has the toolkit's messages held
// back (toolkit_messages.h); on such a failure it says plainly which display
// was tried and exits 1.
#pragma once

namespace byteloom {

// True when none of the variables that point the toolkit at a display is set.
bool NoDisplayNamed();

class DisplayGuard {
 public:
  DisplayGuard();
  // Hands the held messages of a successful start to the usual handler.
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace byteloom
