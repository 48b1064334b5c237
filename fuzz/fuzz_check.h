// A failed check in a fuzz target: say what broke, then abort so that
// libFuzzer keeps the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace byteloom::fuzzing {

[[noreturn]] inline void FailCheck(const char* condition, const std::string& detail, const char* file,
                                   int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, detail.c_str());
  std::abort();
}

}  // namespace byteloom::fuzzing

// `detail` is only built when the check fails.
#define FUZZ_CHECK(condition, detail)                                                           \
  do {                                                                                          \
    if (!(condition)) ::byteloom::fuzzing::FailCheck(#condition, (detail), __FILE__, __LINE__); \
  } while (false)
