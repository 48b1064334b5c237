// Asks the Wayland compositor named by WAYLAND_DISPLAY, before the toolkit
// starts, whether it draws window frames itself (the xdg-decoration protocol).
#pragma once

namespace byteloom {

// False when there is no compositor to ask, or no Wayland client library.
// The library is opened at run time, so the program does not depend on it.
bool CompositorDrawsFrames();

}  // namespace byteloom
