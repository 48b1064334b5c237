// Byteloom's start: the command line, which needs no toolkit, and the window,
// whose part is run only when it opens.
#include "command_line.h"
#include "window_start.h"

int main(int argc, char** argv) {
  if (const auto exitCode = byteloom::RunWindowlessOptions(argc, argv)) return *exitCode;
  return byteloom::StartWindow(argv);
}
