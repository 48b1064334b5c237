// TOOLKIT-MIMIC(measured on Qt 6.4): a workaround for the toolkit's Wayland plug-in.
// On Wayland the toolkit sets up its EGL client buffers, which a window drawn
// in software never uses, for some 50 MB of memory at start. It also needs
// them to draw the window's title bar and frame itself, which it does where
// the compositor leaves frames to the clients (weston, GNOME's mutter). So
// they are left out only where the compositor draws the frames.
#pragma once

namespace byteloom {

// Turns the client buffers off before the application starts when the program
// will run on Wayland and the compositor offers to draw window frames, unless
// the user chose an integration (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION); keeps
// the toolkit from warning about the choice. The program starts no process
// that would inherit it.
void LeaveOutClientBuffers();

}  // namespace byteloom
