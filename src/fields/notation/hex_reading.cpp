#include "hex_reading.h"

#include <cstddef>
#include <optional>
#include <string>

#include "field_forms.h"
#include "unicode_text.h"

namespace byteloom {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSeparators = " \t:,-_";
constexpr std::string_view kArraySeparators = " \t,";
constexpr std::size_t kMaxBytes = 8;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool StartsWithHexPrefix(std::string_view text) {
  return text.starts_with("0x") || text.starts_with("0X");
}

// The whole character at `at`, however many bytes it takes in UTF-8.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
  std::size_t next = at;
  NextFromUtf8(text, next);
  return text.substr(at, next - at);
}

HexReading Fault(HexFault fault, std::string_view where) { return {0, fault, where}; }

// The value of digits written together, as the field of that byte order reads them.
HexReading ValueOfDigits(std::string_view digits, FieldRole order) {
  const std::optional<std::int64_t> value = HexFieldValue(order, WidenedHex(order, std::string(digits)));
  return {value.value_or(0), HexFault::None};
}

// Digits from `at` on; stops at the first character that is not one.
std::string_view DigitsFrom(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsHexDigit(text[at])) ++at;
  return text.substr(start, at - start);
}

// What joins two groups: its one mark (a space for blanks alone), or nothing
// when it holds two marks.
std::optional<char> SeparatorKind(std::string_view run) {
  std::optional<char> kind;
  for (const char c : run) {
    if (kBlanks.find(c) != std::string_view::npos) continue;
    if (kind) return std::nullopt;
    kind = c;
  }
  return kind.value_or(' ');
}

// Gathers the digits of groups joined by separators of one kind, each group
// whole bytes. In a C array each group is written 0x..., commas join them,
// and a comma may follow the last.
class GroupReader {
 public:
  GroupReader(std::string_view body, bool array) : body_(body), array_(array) {}

  HexReading Read(FieldRole order) {
    std::size_t at = 0;
    std::optional<char> kind;
    while (at < body_.size()) {
      if (const std::optional<HexReading> fault = TakeGroup(at)) return *fault;
      if (at == body_.size()) break;
      const std::size_t start = at;
      const std::string_view separators = array_ ? kArraySeparators : kSeparators;
      while (at < body_.size() && separators.find(body_[at]) != std::string_view::npos) ++at;
      const std::string_view run = body_.substr(start, at - start);
      if (run.empty()) return Fault(HexFault::NotAHexDigit, CharacterAt(body_, at));
      const std::optional<char> runKind = SeparatorKind(run);
      if (!runKind) return Fault(HexFault::StraySeparator, run);
      if (array_ && *runKind != ',') return Fault(HexFault::ElementsWithoutCommas, run);
      if (kind && *kind != *runKind) return Fault(HexFault::MixedSeparators, run);
      kind = runKind;
      const bool last = at == body_.size();
      if (last && !array_) return Fault(HexFault::StraySeparator, run);
    }
    if (digits_.empty()) return Fault(HexFault::NoDigits, body_);
    return ValueOfDigits(digits_, order);
  }

 private:
  // Takes the group at `at`; a fault if it is not whole bytes of digits.
  std::optional<HexReading> TakeGroup(std::size_t& at) {
    const std::size_t start = at;
    if (kSeparators.find(body_[at]) != std::string_view::npos) {
      return Fault(HexFault::StraySeparator, CharacterAt(body_, at));
    }
    if (array_) {
      if (!StartsWithHexPrefix(body_.substr(at))) {
        const std::size_t end = body_.find_first_of(kArraySeparators, at);
        return Fault(HexFault::ElementWithoutPrefix, body_.substr(at, end - at));
      }
      at += 2;
    }
    const std::string_view digits = DigitsFrom(body_, at);
    const std::string_view group = body_.substr(start, at - start);
    if (group.empty()) return Fault(HexFault::NotAHexDigit, CharacterAt(body_, at));
    if (digits.empty() || digits.size() % 2 != 0) return Fault(HexFault::PartByte, group);
    digits_ += digits;
    if (digits_.size() > 2 * kMaxBytes) return Fault(HexFault::MoreThan8Bytes, group);
    return std::nullopt;
  }

  std::string_view body_;
  bool array_;
  std::string digits_;
};

// "\x34\x12": every escape two digits, or whole bytes of them.
HexReading ReadEscapes(std::string_view text, FieldRole order) {
  std::string digits;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    if (text[at] != '\\') return Fault(HexFault::NotAHexDigit, CharacterAt(text, at));
    if (at + 1 == text.size() || (text[at + 1] != 'x' && text[at + 1] != 'X')) {
      const std::size_t next = at + 1 == text.size() ? at + 1 : at + 1 + CharacterAt(text, at + 1).size();
      return Fault(HexFault::NotAnEscape, text.substr(at, next - at));
    }
    at += 2;
    const std::string_view escaped = DigitsFrom(text, at);
    const std::string_view escape = text.substr(start, at - start);
    if (escaped.empty() || escaped.size() % 2 != 0) return Fault(HexFault::PartByte, escape);
    digits += escaped;
    if (digits.size() > 2 * kMaxBytes) return Fault(HexFault::MoreThan8Bytes, escape);
  }
  return ValueOfDigits(digits, order);
}

// Plain digits or separated groups, with at most one prefix or suffix around them.
HexReading ReadPlainOrSeparated(std::string_view text, FieldRole order) {
  std::string_view body = text;
  if (StartsWithHexPrefix(body)) {
    body.remove_prefix(2);
  } else if (body.starts_with('$')) {
    body.remove_prefix(1);
  } else if (body.ends_with('h') || body.ends_with('H')) {
    body.remove_suffix(1);
  }
  if (body.empty()) return Fault(HexFault::NoDigits, text);
  if (body.find_first_of(kSeparators) != std::string_view::npos) {
    return GroupReader(body, false).Read(order);
  }
  std::size_t at = 0;
  DigitsFrom(body, at);
  if (at < body.size()) return Fault(HexFault::NotAHexDigit, CharacterAt(body, at));
  if (body.size() > kHexDigitCount) return Fault(HexFault::MoreThan16Digits, body);
  return ValueOfDigits(body, order);
}

}  // namespace

HexReading ReadHexText(std::string_view text, FieldRole order) {
  text = Trimmed(text);
  if (text.empty()) return {};
  if (text.starts_with('{')) {
    if (!text.ends_with('}') || text.size() < 2) return Fault(HexFault::UnclosedArray, text);
    const std::string_view inner = Trimmed(text.substr(1, text.size() - 2));
    if (inner.empty()) return Fault(HexFault::NoDigits, text);
    return GroupReader(inner, true).Read(order);
  }
  if (text.starts_with('\\')) return ReadEscapes(text, order);
  return ReadPlainOrSeparated(text, order);
}

}  // namespace byteloom
