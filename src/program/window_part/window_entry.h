// The entry of the window's part, a private library beside the command line:
// the command line finds it by these names and calls it with its own
// arguments once it knows the window is to open.
#pragma once

// The library's file name, and where it lies beside the installed command
// line (BYTELOOM_WINDOW_PART_DIR, relative to the executable's folder).
#define BYTELOOM_WINDOW_PART_FILE "libbyteloom-window.so"
#define BYTELOOM_WINDOW_ENTRY "byteloom_window_main"

// Opens the window and runs it to its end; the exit code. Takes the toolkit's
// options (-platform NAME...) from the arguments.
extern "C" __attribute__((visibility("default"))) int byteloom_window_main(int argc, char** argv);
