#include "printed_forms.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "conversion.h"
#include "field_editing.h"
#include "field_forms.h"
#include "float_reading.h"
#include "float_text.h"
#include "hex_reading.h"
#include "message_text.h"
#include "short_decimal.h"
#include "unicode_text.h"
#include "width_forms.h"

namespace byteloom {
namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
  out += escape;
}

// Whether the character decoded from [at, next) is a byte that is not UTF-8:
// U+FFFD itself takes three.
bool IsStrayByte(std::size_t at, std::size_t next, char32_t c) {
  return c == kReplacementCharacter && next - at == 1;
}

// The text in double quotes, as safe to show on a terminal as to read: bytes
// that are not UTF-8 as \xNN, so the user sees which.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (std::size_t at = 0; at < text.size(); ++shown) {
    if (shown == kShownCharacters) {
      out += "...";
      break;
    }
    const std::size_t start = at;
    const char32_t c = NextFromUtf8(text, at);
    if (IsStrayByte(start, at, c)) {
      AppendByteEscape(out, static_cast<unsigned char>(text[start]));
    } else if (c == U'"' || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (IsDroppedFromPaste(c)) {  // what a terminal would act on or not show
      AppendEscaped(out, c);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out + "\"";
}

// A JSON string: UTF-8 as it is, bytes that are not UTF-8 as U+FFFD (JSON
// holds characters only), control characters escaped.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = NextFromUtf8(text, at);
    if (c == U'"' || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || IsStrayByte(start, at, c)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out.append(text.substr(start, at - start));
    }
  }
  out += '"';
}

const char* HexFaultReason(HexFault fault) {
  switch (fault) {
    case HexFault::NoDigits:
      return QT_TRANSLATE_NOOP("CommandLine", "it has no digits");
    case HexFault::NotAHexDigit:
      return QT_TRANSLATE_NOOP("CommandLine", "%1 is not a hexadecimal digit");
    case HexFault::MoreThan16Digits:
      return QT_TRANSLATE_NOOP("CommandLine", "it has more than 16 digits");
    case HexFault::PartByte:
      return QT_TRANSLATE_NOOP("CommandLine", "%1 does not make whole bytes (two digits a byte)");
    case HexFault::MoreThan8Bytes:
      return QT_TRANSLATE_NOOP("CommandLine", "it has more than 8 bytes, the last from %1 on");
    case HexFault::MixedSeparators:
      return QT_TRANSLATE_NOOP("CommandLine", "the separator %1 differs from the one before");
    case HexFault::StraySeparator:
      return QT_TRANSLATE_NOOP("CommandLine", "the separator %1 stands next to no byte");
    case HexFault::UnclosedArray:
      return QT_TRANSLATE_NOOP("CommandLine", "its C array has no closing }");
    case HexFault::ElementWithoutPrefix:
      return QT_TRANSLATE_NOOP("CommandLine", "the C array's element %1 does not start with 0x");
    case HexFault::ElementsWithoutCommas:
      return QT_TRANSLATE_NOOP("CommandLine", "the C array's elements are not parted by commas");
    case HexFault::NotAnEscape:
      return QT_TRANSLATE_NOOP("CommandLine", "%1 is not a \\x escape");
    case HexFault::None:
      break;
  }
  return "";
}

void AppendFloat(std::string& out, std::uint64_t bits, int width) {
  switch (width) {
    case 16:
      out += Binary16Text(static_cast<std::uint16_t>(bits));
      break;
    case 32:
      out += Binary32Text(static_cast<std::uint32_t>(bits));
      break;
    default:
      out += Binary64Text(bits);
      break;
  }
}

void AppendForm(std::string& out, PrintedForm form, std::uint64_t bits,
                const PrintSettings& settings) {
  const int width = settings.width;
  std::string digits;
  switch (form.kind()) {
    case PrintedForm::Decimal:
      if (width != kWidestBits && !settings.unsignedDecimal) {
        out += std::to_string(SignedAtWidth(bits, width));
        return;
      }
      break;
    case PrintedForm::HexBigEndian:
    case PrintedForm::HexLittleEndian:
      if (width != kWidestBits) {
        const bool reversed = form == PrintedForm::HexLittleEndian;
        AppendHexAtWidth(digits, reversed ? ReversedAtWidth(bits, width) : bits, width);
        AppendStyledHex(out, digits, settings.style);
        return;
      }
      if (settings.style != HexStyle::Plain) {
        const auto role = static_cast<FieldRole>(form.kind());
        AppendStyledHex(out, ShownAscii(role, static_cast<std::int64_t>(bits)), settings.style);
        return;
      }
      break;
    case PrintedForm::Binary:
      return AppendBinary(out, bits, width, settings.style);
    case PrintedForm::Octal:
      return AppendOctal(out, bits, width);
    case PrintedForm::Float:
      return AppendFloat(out, bits, width);
  }
  // The fields' own forms of 64 bits, as the bulk path writes them.
  char plain[kLongestPlainForm];
  out.append(plain, WritePlainForm(plain, static_cast<FieldRole>(form.kind()), bits,
                                   settings.unsignedDecimal));
}

std::string FormText(PrintedForm form, std::uint64_t bits, const PrintSettings& settings) {
  std::string text;
  AppendForm(text, form, bits, settings);
  return text;
}

void AppendRejectedJson(std::string& out, std::string_view input, const Rejection& rejection) {
  out += "{\"input\":";
  AppendJsonString(out, input);
  out += ",\"error\":";
  AppendJsonString(out, EnglishMessage(rejection));
  out += "}\n";
}

// The 64-bit decimal field's reading, signed or unsigned.
std::optional<Rejection> ReadDecimal(std::string_view text, const PrintSettings& settings,
                                     std::uint64_t& bits) {
  if (ReadShortDecimal(text, !settings.unsignedDecimal, bits)) return std::nullopt;
  // The parse ends the text at a NUL, which would read "12", NUL, "34" as 12:
  // a text holding one is no number at all.
  if (text.find('\0') != std::string_view::npos) return Rejection{kNotANumber, Quoted(text)};
  if (settings.unsignedDecimal) {
    // The decimal field's reading with the unsigned range; empty text is 0 there too.
    std::optional<std::uint64_t> parsed = TryParseUnsigned64(text);
    // "-0" is 0 in either range, as "-x0" already is.
    if (!parsed && TryParseInteger64(text) == 0) parsed = 0;
    bits = parsed.value_or(0);
    if (parsed || text.empty()) return std::nullopt;
    if (!IsWrittenAsANumber(text)) return Rejection{kNotANumber, Quoted(text)};
    return Rejection{kOutOfRange, Quoted(text), kUnsignedRange};
  }
  const FieldReading reading = ReadDecimalText(text);
  bits = static_cast<std::uint64_t>(reading.value);
  if (!reading.rejected) return std::nullopt;
  if (reading.reason == RejectionReason::NotANumber) return Rejection{kNotANumber, Quoted(text)};
  return Rejection{kOutOfRange, Quoted(text), kNumberRange};
}

const char* NarrowRange(int width, bool unsignedDecimal) {
  switch (width) {
    case 8:
      return unsignedDecimal ? kUnsignedRange8 : kRange8;
    case 16:
      return unsignedDecimal ? kUnsignedRange16 : kRange16;
    default:
      return unsignedDecimal ? kUnsignedRange32 : kRange32;
  }
}

// Decimal within the width: read as 64 bits, then held to the width's range.
std::optional<Rejection> ReadDecimalAtWidth(std::string_view text, const PrintSettings& settings,
                                            std::uint64_t& bits) {
  std::optional<Rejection> rejection = ReadDecimal(text, settings, bits);
  const int width = settings.width;
  if (width == kWidestBits) return rejection;
  const bool fits = settings.unsignedDecimal
                        ? FitsWidth(bits, width)
                        : SignedAtWidth(bits, width) == static_cast<std::int64_t>(bits);
  // Beyond 64 bits is beyond the width too, and the width's range is the one to tell.
  const bool outOfRange = rejection ? rejection->message == kOutOfRange : !fits;
  if (outOfRange) {
    return Rejection{kOutOfRange, Quoted(text), NarrowRange(width, settings.unsignedDecimal)};
  }
  if (rejection) return rejection;
  bits &= WidthMask(width);
  return std::nullopt;
}

// Hexadecimal is read as the fields read it, widened to 64 bits, and then
// must fit the width: "EF BE AD DE" in 32 bits, little-endian, is DEADBEEF.
std::optional<Rejection> ReadHexAtWidth(std::string_view text, const PrintSettings& settings,
                                        std::uint64_t& bits) {
  const auto order = static_cast<FieldRole>(settings.from.kind());
  const char* const message = order == FieldRole::HexBigEndian ? kNotBigEndian : kNotLittleEndian;
  const HexReading reading = ReadHexText(text, order);
  bits = static_cast<std::uint64_t>(reading.value);
  if (reading.fault != HexFault::None) {
    return Rejection{message, Quoted(text), HexFaultReason(reading.fault), Quoted(reading.where)};
  }
  if (FitsWidth(bits, settings.width)) return std::nullopt;
  return Rejection{message, Quoted(text), kBeyondWidth, std::to_string(settings.width)};
}

std::optional<Rejection> ReadDigitForm(std::string_view text, const PrintSettings& settings,
                                       std::uint64_t& bits) {
  const bool binary = settings.from == PrintedForm::Binary;
  const DigitReading reading = ReadDigits(text, binary ? 2 : 8, settings.width);
  bits = reading.bits;
  Rejection rejection{binary ? kNotBinary : kNotOctal, Quoted(text)};
  switch (reading.fault) {
    case DigitFault::None:
      return std::nullopt;
    case DigitFault::NoDigits:
      rejection.reason = HexFaultReason(HexFault::NoDigits);
      break;
    case DigitFault::NotADigit:
      rejection.reason = binary ? kNotABinaryDigit : kNotAnOctalDigit;
      rejection.detail = Quoted(reading.where);
      break;
    case DigitFault::TooManyDigits:
      rejection.reason = kMoreDigitsThanTheWidth;
      rejection.detail = std::to_string(settings.width);
      break;
    case DigitFault::BeyondWidth:
      rejection.reason = kBeyondWidth;
      rejection.detail = std::to_string(settings.width);
      break;
  }
  return rejection;
}

std::optional<Rejection> ReadFloatForm(std::string_view text, const PrintSettings& settings,
                                       std::uint64_t& bits) {
  const FloatTextReading reading = ReadFloatText(text, settings.width);
  bits = reading.bits;
  switch (reading.fault) {
    case FloatFault::None:
      return std::nullopt;
    case FloatFault::NotAFloat:
      return Rejection{kNotAFloat, Quoted(text)};
    case FloatFault::BeyondFinite:
      return Rejection{kOutOfRange, Quoted(text), kBeyondFinite,
                       std::string(FloatFormatName(settings.width))};
    case FloatFault::PayloadBeyondFraction:
      break;
  }
  return Rejection{kOutOfRange, Quoted(text), kNanPayloadRange,
                   std::string(LargestPayload(settings.width))};
}

}  // namespace

std::optional<Rejection> ReadPrintedValue(std::string_view text, const PrintSettings& settings,
                                          std::uint64_t& bits) {
  switch (settings.from.kind()) {
    case PrintedForm::HexBigEndian:
    case PrintedForm::HexLittleEndian:
      return ReadHexAtWidth(text, settings, bits);
    case PrintedForm::Binary:
    case PrintedForm::Octal:
      return ReadDigitForm(text, settings, bits);
    case PrintedForm::Float:
      return ReadFloatForm(text, settings, bits);
    case PrintedForm::Decimal:
      break;
  }
  return ReadDecimalAtWidth(text, settings, bits);
}

char* WritePlainForm(char* out, FieldRole role, std::uint64_t bits, bool unsignedDecimal) {
  // The digits the fields show for the value (decimal as the field writes it).
  switch (role) {
    case FieldRole::HexBigEndian:
      return WriteHexDigits(out, bits);
    case FieldRole::HexLittleEndian: {
      const std::int64_t reversed = ReverseByteOrder(static_cast<std::int64_t>(bits));
      return WriteHexDigits(out, static_cast<std::uint64_t>(reversed));
    }
    case FieldRole::Decimal:
      break;
  }
  char* const end = out + kLongestPlainForm;
  return unsignedDecimal ? std::to_chars(out, end, bits).ptr
                         : std::to_chars(out, end, static_cast<std::int64_t>(bits)).ptr;
}

std::string ShownStart(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t shown = 0; shown < kShownCharacters && end < text.size(); ++shown) {
    NextFromUtf8(text, end);
  }
  if (end == text.size()) return std::string(text);
  return std::string(text.substr(0, end)) + "...";
}

std::string_view FormName(PrintedForm form) {
  switch (form.kind()) {
    case PrintedForm::HexBigEndian:
      return "be";
    case PrintedForm::HexLittleEndian:
      return "le";
    case PrintedForm::Binary:
      return "bin";
    case PrintedForm::Octal:
      return "oct";
    case PrintedForm::Float:
      return "float";
    case PrintedForm::Decimal:
      break;
  }
  return "dec";
}

std::string EnglishMessage(const Rejection& rejection) {
  if (rejection.reason == nullptr) return Substituted(rejection.message, {rejection.quoted});
  return Substituted(rejection.message,
                     {rejection.quoted, Substituted(rejection.reason, {rejection.detail})});
}

std::optional<Rejection> AppendForms(std::string& out, std::string_view text,
                                     const PrintSettings& settings) {
  std::uint64_t bits = 0;
  std::optional<Rejection> rejection = ReadPrintedValue(text, settings, bits);
  if (rejection) {
    if (settings.json) AppendRejectedJson(out, text, *rejection);
    return rejection;
  }
  if (!settings.json) {
    for (const PrintedForm form : settings.forms) {
      AppendForm(out, form, bits, settings);
      out += '\n';
    }
    return std::nullopt;
  }
  out += "{\"input\":";
  AppendJsonString(out, text);
  // One key a form, where it was first asked for: a reader keeps only one.
  std::array<bool, PrintedForm::kKinds> written{};
  for (const PrintedForm form : settings.forms) {
    if (std::exchange(written[static_cast<std::size_t>(form.kind())], true)) continue;
    out += ",\"";
    out += FormName(form);
    out += "\":";
    AppendJsonString(out, FormText(form, bits, settings));
  }
  out += "}\n";
  return std::nullopt;
}

PrintedForms PrintForms(std::string_view text, const PrintSettings& settings) {
  std::string output;
  std::optional<Rejection> rejection = AppendForms(output, text, settings);
  const int exitCode = rejection ? 2 : 0;
  return {exitCode, std::move(output), std::move(rejection)};
}

PrintedForms RejectLongLine(std::string_view start, const PrintSettings& settings) {
  Rejection rejection{kLineTooLong, Quoted(start)};
  std::string output;
  if (settings.json) AppendRejectedJson(output, start, rejection);
  return {2, std::move(output), std::move(rejection)};
}

}  // namespace byteloom
