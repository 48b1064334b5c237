#include "print_values.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"
#include "short_decimal.h"

namespace byteloom {
namespace {

// A rejected line longer than this is quoted from its first bytes only.
constexpr std::size_t kQuotedStart = 160;
// Output is gathered up to about this much before it is written in one go.
constexpr std::size_t kOutputChunk = 64 * 1024;

// Tried on every line, so written out: most lines start with a digit.
bool IsBlank(std::string_view line) {
  for (const char c : line) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// The fields' own forms of 64 bits, which the bulk path writes itself.
bool IsWrittenStraight(const PrintSettings& settings) {
  return settings.width == kWidestBits &&
         std::ranges::all_of(settings.forms, [](PrintedForm form) {
           return form.kind() <= PrintedForm::HexLittleEndian;
         });
}

class Printer {
 public:
  Printer(const Command& command, std::FILE* out, const RejectionReport& report)
      : settings_(command.settings), out_(out), report_(report),
        plainLines_(!settings_.json && settings_.style == HexStyle::Plain &&
                    IsWrittenStraight(settings_)),
        shortDecimals_(plainLines_ && settings_.from == FieldRole::Decimal),
        longestValue_(settings_.forms.size() * (kLongestPlainForm + 1)),
        buffer_(kOutputChunk + longestValue_) {}

  PrintRun Run(const Command& command, int input) {
    for (const std::string& value : command.values) {
      const bool going = value == kStandardInput ? PrintLines(input) : Print(value, 0);
      if (!going || run_.readError != 0) break;
    }
    WritePending();
    return run_;
  }

 private:
  // False once the output has failed.
  bool Print(std::string_view text, std::size_t lineNumber) {
    std::uint64_t bits = 0;
    if (shortDecimals_ && ReadShortDecimal(text, !settings_.unsignedDecimal, bits)) {
      WriteForms(bits);
      return !run_.writeFailed;
    }
    std::optional<Rejection> rejection;
    if (plainLines_) {
      // The bulk path: the forms written straight into the buffer.
      rejection = ReadPrintedValue(text, settings_, bits);
      if (!rejection) WriteForms(bits);
    } else {
      scratch_.clear();
      rejection = AppendForms(scratch_, text, settings_);
      Append(scratch_);
    }
    if (rejection) Reject(lineNumber, *rejection);
    return !run_.writeFailed;
  }

  void WriteForms(std::uint64_t bits) {
    if (used_ + longestValue_ > buffer_.size()) WritePending();
    char* at = buffer_.data() + used_;
    for (const PrintedForm form : settings_.forms) {
      at = WritePlainForm(at, static_cast<FieldRole>(form.kind()), bits, settings_.unsignedDecimal);
      *at++ = '\n';
    }
    used_ = static_cast<std::size_t>(at - buffer_.data());
  }

  void Append(std::string_view bytes) {
    if (used_ + bytes.size() > buffer_.size()) WritePending();
    if (bytes.size() > buffer_.size()) return Write(bytes);
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }

  void Reject(std::size_t lineNumber, const Rejection& rejection) {
    run_.anyRejected = true;
    // Whatever came before the rejected text is seen before its message.
    WritePending();
    report_(lineNumber, rejection);
  }

  bool PrintLines(int input) {
    LineReader lines(input, kLongestLine, [this] { WritePending(); });
    std::size_t lineNumber = 0;
    while (const std::optional<LineReader::Line> line = lines.Next()) {
      ++lineNumber;
      if (line->tooLong) {
        const PrintedForms printed = RejectLongLine(line->text.substr(0, kQuotedStart), settings_);
        Append(printed.output);
        Reject(lineNumber, *printed.rejection);
      } else if (!IsBlank(line->text) && !Print(line->text, lineNumber)) {
        return false;
      }
      if (run_.writeFailed) return false;
    }
    run_.readError = lines.ReadError();
    return true;
  }

  // Straight to the descriptor, in as few writes as the chunk allows: the
  // stream's own small buffer would cut each chunk into several.
  void Write(std::string_view bytes) {
    while (!bytes.empty() && !run_.writeFailed) {
      const ssize_t written = write(fileno(out_), bytes.data(), bytes.size());
      if (written >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
      } else if (errno != EINTR) {
        run_.writeFailed = true;
        run_.writeError = errno;
      }
    }
  }

  // Hands everything printed so far on, before a wait for input or a message.
  void WritePending() {
    Write({buffer_.data(), used_});
    used_ = 0;
  }

  const PrintSettings& settings_;
  std::FILE* out_;
  const RejectionReport& report_;
  // Plain forms, no JSON: what the bulk path writes itself.
  const bool plainLines_;
  // ... read in decimal, so that most lines take the shortest way.
  const bool shortDecimals_;
  // The most one value's forms take.
  const std::size_t longestValue_;
  // The one output buffer, written out once it holds kOutputChunk.
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  // Where the other forms are made before they join the buffer.
  std::string scratch_;
  PrintRun run_;
};

}  // namespace

PrintRun PrintValues(const Command& command, int input, std::FILE* out,
                     const RejectionReport& report) {
  return Printer(command, out, report).Run(command, input);
}

}  // namespace byteloom
