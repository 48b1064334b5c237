// What `byteloom --print` writes for one value: its forms, read and written
// as the options say, or why the text was rejected.
// Plain C++ on the field rules, so the window and a display play no part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field_role.h"
#include "hex_writing.h"
#include "printed_form.h"
#include "spoken/number_range.h"

namespace byteloom {

// What the options ask of --print.
struct PrintSettings {
  PrintedForm from = FieldRole::Decimal;  // --from: the notation values are read in
  bool unsignedDecimal = false;           // --unsigned: decimal read and written unsigned
  // --only: the forms printed, in this order.
  std::vector<PrintedForm> forms = {kFieldRoles.begin(), kFieldRoles.end()};
  HexStyle style = HexStyle::Plain;  // --style
  bool json = false;                 // --json: a JSON object a value
  int width = kWidestBits;           // --width: the value's bits, 8, 16, 32 or 64
};

// The name of a form on the command line and in JSON: dec, be, le, bin, oct, float.
std::string_view FormName(PrintedForm form);

// Why a text was rejected: `message` holds %1 for `quoted` and, when a reason
// goes with it, %2 for `reason`, which holds %1 for `detail` when there is one
// (the range a number is beyond has none).
struct Rejection {
  const char* message;
  std::string quoted;
  const char* reason = nullptr;
  std::string detail = {};
};

// A long text is shown in messages by its first kShownCharacters characters
// and "...", so a huge argument gives a readable message: the text so cut (at
// a character's end; a byte that is not UTF-8 counts as one), or whole.
inline constexpr std::size_t kShownCharacters = 40;
std::string ShownStart(std::string_view text);

// The rejection in English, without the program's name: what JSON carries.
std::string EnglishMessage(const Rejection& rejection);

struct PrintedForms {
  int exitCode;  // 0, or 2 for a rejected text
  // The forms a line each, or one JSON line; a rejected text gives no lines
  // but still a JSON line.
  std::string output;
  std::optional<Rejection> rejection = {};
};

// `text` as the field would be given it, in UTF-8 (any bytes may come):
// decimal is read exactly as the decimal field's commit reads it, so a
// character beyond ASCII is rejected as in the field. Empty text is 0.
PrintedForms PrintForms(std::string_view text, const PrintSettings& settings = {});
// The same, the output appended to `out`: for many values into one buffer.
std::optional<Rejection> AppendForms(std::string& out, std::string_view text,
                                     const PrintSettings& settings);

// The bulk path's halves, for a writer that keeps its own buffer: the reading
// of `text` as the options say (its 64-bit pattern in `bits`, or why it is
// rejected; short_decimal.h reads most texts first), and one form in plain
// digits written at `out`, at most kLongestPlainForm bytes (a sign and 19
// digits, or 20 unsigned digits); the end is returned.
std::optional<Rejection> ReadPrintedValue(std::string_view text, const PrintSettings& settings,
                                          std::uint64_t& bits);
inline constexpr std::size_t kLongestPlainForm = 20;
char* WritePlainForm(char* out, FieldRole role, std::uint64_t bits, bool unsignedDecimal);

// A line longer than a line may be (kLongestLine), of which `start` is the
// beginning: rejected unread.
PrintedForms RejectLongLine(std::string_view start, const PrintSettings& settings);

// What is said of a rejected text, marked for translation and, without Qt, in
// English (the marker is spoken/number_range.h's); %1 stands for the quoted text.
inline constexpr const char* kNotANumber =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not a decimal number");
inline constexpr const char* kLineTooLong = QT_TRANSLATE_NOOP(
    "CommandLine", "%1 is too long: a line holds at most 1048576 bytes");
// %2 stands for the reason; out of range, the reason is the range, kNumberRange
// (the field's note says it too) or kUnsignedRange.
//: %1 is the quoted text, %2 the range it lies beyond.
inline constexpr const char* kOutOfRange = QT_TRANSLATE_NOOP("CommandLine", "%1 is out of range: %2");
inline constexpr const char* kUnsignedRange = QT_TRANSLATE_NOOP(
    "CommandLine",
    "an unsigned decimal number lies from 0 to 18446744073709551615, a hexadecimal one has up "
    "to 16 digits");
inline constexpr const char* kNotBigEndian =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not big-endian hexadecimal: %2");
inline constexpr const char* kNotLittleEndian =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not little-endian hexadecimal: %2");
inline constexpr const char* kNotBinary =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not binary: %2");
inline constexpr const char* kNotOctal = QT_TRANSLATE_NOOP("CommandLine", "%1 is not octal: %2");
inline constexpr const char* kNotAFloat =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not a floating-point number");
// Reasons beside the messages above: %1 is the width or the format's name, or
// the first character that is wrong, quoted.
inline constexpr const char* kBeyondWidth =
    QT_TRANSLATE_NOOP("CommandLine", "it does not fit in %1 bits");
inline constexpr const char* kMoreDigitsThanTheWidth =
    QT_TRANSLATE_NOOP("CommandLine", "it has more digits than %1 bits take");
inline constexpr const char* kNotABinaryDigit =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not a binary digit");
inline constexpr const char* kNotAnOctalDigit =
    QT_TRANSLATE_NOOP("CommandLine", "%1 is not an octal digit");
inline constexpr const char* kBeyondFinite = QT_TRANSLATE_NOOP(
    "CommandLine", "rounded to %1 it would be infinite (write inf for an infinity)");
//: %1 is the largest payload in hexadecimal digits.
inline constexpr const char* kNanPayloadRange = QT_TRANSLATE_NOOP(
    "CommandLine", "a NaN's payload lies from 0x1 to 0x%1");
// The ranges of decimal at the narrower widths, signed and unsigned.
inline constexpr const char* kRange8 = QT_TRANSLATE_NOOP(
    "CommandLine", "an 8-bit decimal number lies from -128 to 127");
inline constexpr const char* kRange16 = QT_TRANSLATE_NOOP(
    "CommandLine", "a 16-bit decimal number lies from -32768 to 32767");
inline constexpr const char* kRange32 = QT_TRANSLATE_NOOP(
    "CommandLine", "a 32-bit decimal number lies from -2147483648 to 2147483647");
inline constexpr const char* kUnsignedRange8 = QT_TRANSLATE_NOOP(
    "CommandLine", "an unsigned 8-bit decimal number lies from 0 to 255");
inline constexpr const char* kUnsignedRange16 = QT_TRANSLATE_NOOP(
    "CommandLine", "an unsigned 16-bit decimal number lies from 0 to 65535");
inline constexpr const char* kUnsignedRange32 = QT_TRANSLATE_NOOP(
    "CommandLine", "an unsigned 32-bit decimal number lies from 0 to 4294967295");

inline constexpr std::size_t kLongestLine = 1048576;

}  // namespace byteloom
