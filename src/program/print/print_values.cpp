#include "print_values.h"

#include <cerrno>
#include <string>

#include "line_reader.h"

namespace byteloom {
namespace {

// A rejected line longer than this is quoted from its first bytes only.
constexpr std::size_t kQuotedStart = 160;
// Output is gathered up to this much before it is handed to the stream in one write.
constexpr std::size_t kOutputChunk = 64 * 1024;

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

class Printer {
 public:
  Printer(const Command& command, std::FILE* out, const RejectionReport& report)
      : settings_(command.settings), out_(out), report_(report) {
    pending_.reserve(kOutputChunk + 4096);
  }

  PrintRun Run(const Command& command, int input) {
    for (const std::string& value : command.values) {
      const bool going = value == kStandardInput ? PrintLines(input) : Print(value, 0);
      if (!going || run_.readError != 0) break;
    }
    Flush();
    return run_;
  }

 private:
  // False once the output has failed.
  bool Print(std::string_view text, std::size_t lineNumber) {
    const std::optional<Rejection> rejection = AppendForms(pending_, text, settings_);
    if (rejection) {
      run_.anyRejected = true;
      // Whatever came before the rejected text is seen before its message.
      Flush();
      report_(lineNumber, *rejection);
    }
    if (pending_.size() >= kOutputChunk) WritePending();
    return !run_.writeFailed;
  }

  bool PrintLines(int input) {
    LineReader lines(input, kLongestLine, [this] { Flush(); });
    std::size_t lineNumber = 0;
    while (const std::optional<LineReader::Line> line = lines.Next()) {
      ++lineNumber;
      if (line->tooLong) {
        const PrintedForms printed = RejectLongLine(line->text.substr(0, kQuotedStart), settings_);
        pending_ += printed.output;
        run_.anyRejected = true;
        Flush();
        report_(lineNumber, *printed.rejection);
      } else if (!IsBlank(line->text) && !Print(line->text, lineNumber)) {
        return false;
      }
      if (run_.writeFailed) return false;
    }
    run_.readError = lines.ReadError();
    return true;
  }

  void WritePending() {
    errno = 0;
    std::fwrite(pending_.data(), 1, pending_.size(), out_);
    pending_.clear();
    NoteFailedOutput();
  }

  // Hands everything printed so far on, before a wait for input or a message.
  void Flush() {
    WritePending();
    errno = 0;
    std::fflush(out_);
    NoteFailedOutput();
  }

  // Notes the cause as the output fails: a later flush has nothing left to fail with.
  void NoteFailedOutput() {
    if (!run_.writeFailed && std::ferror(out_) != 0) {
      run_.writeFailed = true;
      run_.writeError = errno;
    }
  }

  const PrintSettings& settings_;
  std::FILE* out_;
  const RejectionReport& report_;
  std::string pending_;
  PrintRun run_;
};

}  // namespace

PrintRun PrintValues(const Command& command, int input, std::FILE* out,
                     const RejectionReport& report) {
  return Printer(command, out, report).Run(command, input);
}

}  // namespace byteloom
