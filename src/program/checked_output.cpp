#include "checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace byteloom {
namespace {

void ReportFailedOutput() {
  errno = 0;
  // A failed write leaves its bytes in the buffer, so this flush fails again
  // and names the cause; the error flag covers a buffer the stream let go.
  const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  if (!failed) return;
  const int cause = errno;
  std::fprintf(stderr, "byteloom: the output could not be written%s%s\n", cause != 0 ? ": " : "",
               cause != 0 ? std::strerror(cause) : "");
  // exit() is already under way; only _Exit can still change its status.
  std::_Exit(kOutputFailed);
}

// A closed standard output would hand its number to the next descriptor that
// opens (the toolkit's event pipe, say), which would then take the output. A
// read-only /dev/null in its place fails every write as the closed one would.
void HoldClosedOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  const int placeholder = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (placeholder < 0 || placeholder == STDOUT_FILENO) return;
  dup2(placeholder, STDOUT_FILENO);
  close(placeholder);
}

}  // namespace

void CheckOutputAtExit() {
  HoldClosedOutput();
  std::atexit(&ReportFailedOutput);
}

}  // namespace byteloom
