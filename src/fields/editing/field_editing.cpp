#include "field_editing.h"

#include <utility>

#include "unicode_text.h"

namespace byteloom {

std::optional<Edit> TypingEdit(const EditTarget& target, KeyCode key) {
  if (key == kEnter) return std::nullopt;
  if (key == kBackspace) {
    if (target.selectionLength > 0) return Edit{target.selectionStart, target.selectionLength, {}};
    const std::size_t caret = target.selectionStart;
    if (caret == 0) return std::nullopt;
    const bool pair = caret > 1 && IsLowSurrogate(target.text[caret - 1]) &&
                      IsHighSurrogate(target.text[caret - 2]);
    const std::size_t width = pair ? 2 : 1;
    return Edit{caret - width, width, {}};
  }
  if (key > 0xFFFF) return std::nullopt;  // one UTF-16 unit per typed character
  if (InsertableLength(target.text.size(), target.selectionLength, 1, target.maxLength) != 1) {
    return std::nullopt;
  }
  return Edit{target.selectionStart, target.selectionLength,
              FieldText(1, static_cast<char16_t>(key))};
}

bool IsDroppedFromPaste(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;  // control characters
  if (code >= 0xD800 && code <= 0xDFFF) return true;                // half a pair
  // The format characters (general category Cf), the two separators, and the
  // rest of Unicode's default-ignorable code points (the grapheme joiner, the
  // Hangul fillers, the variation selectors, the tags...): where a font has no
  // glyph for them they draw nothing, and the field would hold more than it shows.
  constexpr struct {
    char32_t first, last;
  } kInvisible[] = {
      {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
      {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
      {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
      {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
      {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
      {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
      {0xE0000, 0xE0FFF},
  };
  for (const auto& range : kInvisible) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

bool IsPasteSeparator(char32_t code) {
  return (code >= 0x09 && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029;
}

std::size_t PasteRoom(const EditTarget& target) {
  return InsertableLength(target.text.size(), target.selectionLength, target.maxLength,
                          target.maxLength);
}

namespace {

// Collects the characters a paste keeps until the room is used up.
class PasteCollector {
 public:
  explicit PasteCollector(std::size_t room) : room_(room) {}

  // Takes one character; false once nothing more fits.
  bool Take(char32_t code) {
    if (IsPasteSeparator(code)) {
      // Only a character behind the run shows it: trailing separators never do.
      separated_ = !kept_.empty();
      return true;
    }
    if (IsDroppedFromPaste(code)) return true;
    if (separated_) {
      separated_ = false;
      kept_ += u' ';
      if (kept_.size() == room_) return false;
    }
    const std::size_t width = code > 0xFFFF ? 2 : 1;
    if (kept_.size() + width > room_) return false;
    AppendUtf16(kept_, code);
    return kept_.size() < room_;
  }

  FieldText Kept() && { return std::move(kept_); }

 private:
  std::size_t room_;
  FieldText kept_;
  bool separated_ = false;  // a run of separators stands between kept_ and what comes
};

// The pasted text's characters, decoded by `next`, collected until the field is full.
template <typename Text, typename Decoder>
FieldText CollectPastable(Text pasted, std::size_t room, Decoder next) {
  if (room == 0) return {};
  PasteCollector collector(room);
  for (std::size_t at = 0; at < pasted.size();) {
    if (!collector.Take(next(pasted, at))) break;
  }
  return std::move(collector).Kept();
}

}  // namespace

FieldText PastableText(std::u16string_view pasted, std::size_t room) {
  return CollectPastable(pasted, room, NextFromUtf16);
}

FieldText PastableTextFromUtf8(std::string_view pasted, std::size_t room) {
  return CollectPastable(pasted, room, NextFromUtf8);
}

std::optional<Edit> PasteEdit(const EditTarget& target, std::u16string_view pasted) {
  FieldText kept = PastableText(pasted, PasteRoom(target));
  if (kept.empty()) return std::nullopt;
  return Edit{target.selectionStart, target.selectionLength, std::move(kept)};
}

}  // namespace byteloom
