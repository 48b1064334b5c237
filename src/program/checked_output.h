// The windowless options' output is checked once, as the program ends: a write
// to standard output that failed (a full disk, a closed or broken descriptor)
// is said on standard error and ends the program with kOutputFailed, whichever
// way it ends (a return from main, or the toolkit's own exit after --help).
#pragma once

namespace byteloom {

inline constexpr int kOutputFailed = 3;

// Call once, before anything is written to standard output.
void CheckOutputAtExit();

// Says that the output failed for `cause` (an errno, or 0 when unknown) and
// ends the program with kOutputFailed: for a writer that saw the failure as
// it happened, when a later flush has nothing left to fail with.
[[noreturn]] void EndWithFailedOutput(int cause);

}  // namespace byteloom
