// The window's start from the command line, which holds no toolkit: the
// window's part is a private library, loaded only now.
#pragma once

namespace byteloom {

// Loads the window's part and hands it the arguments; its exit code, or 1
// with a message when the part cannot be found or loaded.
int StartWindow(int argc, char** argv);

}  // namespace byteloom
