// What the key rules need of an entry field and of the direction indicator.
// The window binds real widgets to these; the tests and the fuzzer use FieldModel.
#pragma once

#include <cstddef>
#include <string>

namespace byteloom {

// A field's text as the toolkit holds it. Pasted text may hold any character;
// only the parse narrows it to 8 bits.
using FieldText = std::u16string;

// A typed character code as the key rules see it; setting it to 0 discards it.
using KeyCode = char32_t;

class EntryField {
 public:
  virtual ~EntryField() = default;
  virtual FieldText Text() const = 0;
  // Replaces the whole text, whatever the field's MaxLength.
  virtual void SetText(const FieldText& text) = 0;
  virtual void SelectAll() = 0;
};

class DirectionIndicator {
 public:
  virtual ~DirectionIndicator() = default;
  virtual void SetCaption(const FieldText& caption) = 0;
};

struct EntryFields {
  EntryField& dec;
  EntryField& hex;
  EntryField& hexLittleEndian;
};

// How many characters of an insertion a field holding `textLength` characters,
// `selectionLength` of them selected and about to be replaced, still takes.
constexpr std::size_t InsertableLength(std::size_t textLength, std::size_t selectionLength,
                                       std::size_t insertLength, std::size_t maxLength) {
  const std::size_t kept = textLength - selectionLength;
  const std::size_t room = kept < maxLength ? maxLength - kept : 0;
  return insertLength < room ? insertLength : room;
}

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The first `count` UTF-16 units of `text`, one fewer where the cut would split
// a surrogate pair: a paste cut to a field's limit never leaves half a character.
inline std::size_t WholeCharacterPrefix(const FieldText& text, std::size_t count) {
  if (count > 0 && count < text.size() && IsHighSurrogate(text[count - 1])) return count - 1;
  return count;
}

}  // namespace byteloom
