#include "checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "said.h"

namespace byteloom {
namespace {

// The message's words in the user's language, ready before anything is
// written: by the time it is said, exit() has begun to take the program apart.
// A plain array, which no destructor empties before then.
char failureWords[256];

void ReportFailedOutput() {
  errno = 0;
  // A failed write leaves its bytes in the buffer, so this flush fails again
  // and names the cause; the error flag covers a buffer the stream let go.
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  // exit() is already under way; only _Exit can still change its status.
  if (failed) EndWithFailedOutput(errno);
}

// A closed standard output would hand its number to the next descriptor that
// opens (a library's pipe, say), which would then take the output. A
// read-only /dev/null in its place fails every write as the closed one would.
void HoldClosedOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  const int placeholder = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (placeholder < 0 || placeholder == STDOUT_FILENO) return;
  dup2(placeholder, STDOUT_FILENO);
  close(placeholder);
}

}  // namespace

[[noreturn]] void EndWithFailedOutput(int cause) {
  std::fprintf(stderr, "%s%s%s\n", failureWords, cause != 0 ? ": " : "",
               cause != 0 ? SystemError(cause).c_str() : "");
  std::_Exit(kOutputFailed);
}

void CheckOutputAtExit() {
  const std::string_view words =
      Said(QT_TRANSLATE_NOOP("CommandLine", "byteloom: the output could not be written"));
  std::snprintf(failureWords, sizeof failureWords, "%.*s", static_cast<int>(words.size()),
                words.data());
  HoldClosedOutput();
  // Text longer than the stream's buffer is written past it, and a failure
  // there leaves no cause for the flush at exit to name: all of --help fits here.
  static char wholeHelp[64 * 1024];
  if (isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, wholeHelp, _IOFBF, sizeof wholeHelp);
  std::atexit(&ReportFailedOutput);
}

}  // namespace byteloom
