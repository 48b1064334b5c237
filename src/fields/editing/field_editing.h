// How a single-line field's text changes when a character is typed or text is
// pasted: the one set of editing rules that the field model and the window's
// fields both follow. Texts are UTF-16, as the toolkit holds them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "key_codes.h"

namespace byteloom {

// A field's text as the toolkit holds it. Pasted text may hold any character;
// only the parse narrows it to 8 bits.
using FieldText = std::u16string;

// What an edit works on: the text, the selection about to be replaced (empty
// at the caret), and the field's limit for what the user enters.
struct EditTarget {
  const FieldText& text;
  std::size_t selectionStart;
  std::size_t selectionLength;
  std::size_t maxLength;
};

// An edit replaces `length` characters from `start` with `replacement` and
// leaves the caret behind the replacement, with nothing selected.
struct Edit {
  std::size_t start;
  std::size_t length;
  FieldText replacement;
};

// How many characters of an insertion a field holding `textLength` characters,
// `selectionLength` of them selected and about to be replaced, still takes.
constexpr std::size_t InsertableLength(std::size_t textLength, std::size_t selectionLength,
                                       std::size_t insertLength, std::size_t maxLength) {
  const std::size_t kept = textLength - selectionLength;
  const std::size_t room = kept < maxLength ? maxLength - kept : 0;
  return insertLength < room ? insertLength : room;
}

// What a character that the key rule let through does: Backspace deletes the
// selection or the character before the caret (a pasted character beyond 16
// bits as a whole), Enter adds nothing, and any other character of 16 bits
// replaces the selection if the field has room for it.
std::optional<Edit> TypingEdit(const EditTarget& target, KeyCode key);

// Characters a paste drops: control characters (NUL, tab, line breaks...), line
// and paragraph separators, the invisible format characters (direction marks
// and overrides, zero-width spaces and joiners, byte-order marks...) and every
// other default-ignorable code point (variation selectors, Hangul fillers,
// tags...), which would make a field show one text while it holds another.
// Also half of a surrogate pair, which is no character at all.
bool IsDroppedFromPaste(char32_t code);

// The characters among those dropped that part one copied value from the next:
// tabs and line breaks (CR, LF, VT, FF, NEL, the line and paragraph separators).
// At the ends of a paste they are what a copied line brings along and go; inside
// it each run of them stands for one space, so that two numbers are never joined
// into one that the field would accept.
bool IsPasteSeparator(char32_t code);

// How many units a paste may still put into the field.
std::size_t PasteRoom(const EditTarget& target);

// What a field with `room` units left takes of a pasted text: the dropped
// characters taken out, separators at either end too, each run of them inside
// the text made one space, and the rest cut to `room` without splitting a
// character.
// The text is read only as far as that needs, however long it is.
FieldText PastableText(std::u16string_view pasted, std::size_t room);
// The same for text in UTF-8, as the clipboard carries it; a byte that is not
// UTF-8 stands for U+FFFD, as the toolkit would show it.
FieldText PastableTextFromUtf8(std::string_view pasted, std::size_t room);

// Text that arrives without the key rule (a paste) replaces the selection:
// what PastableText keeps of it.
std::optional<Edit> PasteEdit(const EditTarget& target, std::u16string_view pasted);

}  // namespace byteloom
