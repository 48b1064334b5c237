// `byteloom --print`'s run: the forms of each value in turn, the lines of
// standard input where "-" stands, each written as soon as it is read.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>

#include "print_command.h"

namespace byteloom {

// Tells of a rejected text: 0 for a value on the command line, or the number
// of its line on standard input.
using RejectionReport = std::function<void(std::size_t lineNumber, const Rejection& rejection)>;

struct PrintRun {
  bool anyRejected = false;
  int readError = 0;   // the errno of a failed read of the input, or 0
  bool writeFailed = false;
  int writeError = 0;  // the errno as the output failed
};

// Prints to `out`, a stream on a descriptor, which is written past its buffer
// (nothing may wait there); reads "-" from `input`. Output is flushed before each read
// that may wait, so a reader at the other end of a pipe sees each value as it
// comes; empty lines (or spaces alone) are passed over. Stops once `out`
// fails (a reader that went away), so no input is read in vain.
PrintRun PrintValues(const Command& command, int input, std::FILE* out,
                     const RejectionReport& report);

}  // namespace byteloom
