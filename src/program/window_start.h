// The window's start from the command line, which holds no toolkit: the
// window's part is a private executable, run only now.
#pragma once

namespace byteloom {

// Runs the window's part in this process's place, with the same arguments;
// returns only when the part cannot be found or run: then 1, with a message.
int StartWindow(char** argv);

}  // namespace byteloom
