#include "print_values.h"

#include <cerrno>

#include "line_reader.h"

namespace byteloom {
namespace {

// A rejected line longer than this is quoted from its first bytes only.
constexpr std::size_t kQuotedStart = 160;

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

class Printer {
 public:
  Printer(const Command& command, std::FILE* out, const RejectionReport& report)
      : settings_(command.settings), out_(out), report_(report) {}

  // False once the output has failed.
  bool Print(const PrintedForms& printed, std::size_t lineNumber) {
    if (printed.rejection) {
      run_.anyRejected = true;
      // Whatever came before the rejected text is seen before its message.
      std::fflush(out_);
      report_(lineNumber, *printed.rejection);
    }
    std::fwrite(printed.output.data(), 1, printed.output.size(), out_);
    return !CheckOutput();
  }

  // Whether the output has failed; notes the cause as it happens.
  bool CheckOutput() {
    if (!run_.writeFailed && std::ferror(out_) != 0) {
      run_.writeFailed = true;
      run_.writeError = errno;
    }
    return run_.writeFailed;
  }

  bool PrintLines(int input) {
    LineReader lines(input, kLongestLine, [&] {
      errno = 0;
      std::fflush(out_);
      CheckOutput();
    });
    std::size_t lineNumber = 0;
    while (const std::optional<LineReader::Line> line = lines.Next()) {
      ++lineNumber;
      if (!line->tooLong && IsBlank(line->text)) continue;
      const PrintedForms printed = line->tooLong
                                       ? RejectLongLine(line->text.substr(0, kQuotedStart), settings_)
                                       : PrintForms(line->text, settings_);
      if (!Print(printed, lineNumber) || run_.writeFailed) return false;
    }
    if (lines.ReadError() != 0) run_.readError = lines.ReadError();
    return !run_.writeFailed;
  }

  PrintRun Run(const Command& command, int input) {
    for (const std::string& value : command.values) {
      const bool going = value == kStandardInput ? PrintLines(input)
                                                 : Print(PrintForms(value, settings_), 0);
      if (!going || run_.readError != 0) break;
    }
    return run_;
  }

 private:
  const PrintSettings& settings_;
  std::FILE* out_;
  const RejectionReport& report_;
  PrintRun run_;
};

}  // namespace

PrintRun PrintValues(const Command& command, int input, std::FILE* out,
                     const RejectionReport& report) {
  return Printer(command, out, report).Run(command, input);
}

}  // namespace byteloom
