// Fuzzes --print's widths and forms. The input's first byte picks the width
// and the signedness, its next 8 bytes a pattern (cut to the width); the rest
// is a text read as the width's floating-point number.
//
// Checked: every form of the pattern, in each style it takes, reads back
// through --from to the same pattern (a float too, NaNs with their sign and
// payload); a floating-point text that is taken prints a float that reads back
// to the same bits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "byte_reader.h"
#include "fuzz_check.h"
#include "printed_forms.h"
#include "width_forms.h"

namespace {

using byteloom::HexStyle;
using byteloom::PrintedForm;
using byteloom::PrintSettings;

constexpr std::array kWidths{8, 16, 32, 64};
constexpr std::array kForms{PrintedForm::Decimal, PrintedForm::HexBigEndian,
                            PrintedForm::HexLittleEndian, PrintedForm::Binary,
                            PrintedForm::Octal, PrintedForm::Float};
constexpr std::array kStyles{HexStyle::Plain, HexStyle::Prefixed, HexStyle::Bytes,
                             HexStyle::CArray, HexStyle::Escaped};

// The styles the reader lets a form be written in.
bool Takes(PrintedForm form, HexStyle style) {
  if (form == PrintedForm::Binary) return style == HexStyle::Plain || style == HexStyle::Bytes;
  if (form == PrintedForm::Octal || form == PrintedForm::Float) return style == HexStyle::Plain;
  return true;
}

// The one form's text, without its line's end.
std::string Written(std::uint64_t bits, PrintedForm form, PrintSettings settings) {
  settings.from = PrintedForm::HexBigEndian;
  settings.forms = {form};
  std::string pattern;
  byteloom::AppendHexAtWidth(pattern, bits, settings.width);
  const byteloom::PrintedForms printed = byteloom::PrintForms(pattern, settings);
  FUZZ_CHECK(printed.exitCode == 0 && !printed.output.empty(), "the pattern " + pattern);
  return printed.output.substr(0, printed.output.size() - 1);
}

std::optional<std::uint64_t> ReadBack(std::string_view text, PrintedForm from,
                                      PrintSettings settings) {
  settings.from = from;
  std::uint64_t bits = 0;
  if (byteloom::ReadPrintedValue(text, settings, bits)) return std::nullopt;
  return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  byteloom::fuzzing::ByteReader bytes(data, size);
  const std::uint8_t choice = bytes.Next();
  PrintSettings settings;
  settings.width = kWidths[choice % kWidths.size()];
  settings.unsignedDecimal = (choice & 4) != 0;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = bits << 8 | bytes.Next();
  bits &= byteloom::WidthMask(settings.width);
  const bool floats = settings.width != 8;

  for (const PrintedForm form : kForms) {
    if (form == PrintedForm::Float && !floats) continue;
    for (const HexStyle style : kStyles) {
      if (!Takes(form, style)) continue;
      settings.style = style;
      const std::string text = Written(bits, form, settings);
      const std::optional<std::uint64_t> back = ReadBack(text, form, settings);
      FUZZ_CHECK(back == bits, "width " + std::to_string(settings.width) + ", \"" + text +
                                   "\" read back to another pattern");
    }
  }
  settings.style = HexStyle::Plain;

  if (!floats) return 0;
  const auto rest = bytes.Take(size);
  const std::string text(rest.begin(), rest.end());
  const std::optional<std::uint64_t> read = ReadBack(text, PrintedForm::Float, settings);
  if (!read) return 0;
  const std::string written = Written(*read, PrintedForm::Float, settings);
  FUZZ_CHECK(ReadBack(written, PrintedForm::Float, settings) == read,
             "\"" + text + "\" printed as \"" + written + "\", which reads back otherwise");
  return 0;
}
