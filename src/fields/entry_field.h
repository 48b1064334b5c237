// What the key rules and commits need of an entry field and of the direction
// indicator. The window binds real widgets to these; the tests and the fuzzer
// use the models in field_model.h.
#pragma once

#include <cstdint>

#include "direction.h"
#include "field_editing.h"
#include "field_role.h"

namespace byteloom {

// A text a commit rejected: in which field and why. The window and the
// command line put it in their words.
struct FieldRejection {
  FieldRole field;
  RejectionReason reason;
  friend bool operator==(const FieldRejection&, const FieldRejection&) = default;
};

// What a commit made of a field's text: the value, or 0 for a rejected text
// and why it was rejected.
struct CommitResult {
  FieldRole committed;
  std::int64_t value;
  bool rejected;
  RejectionReason reason;
};

class EntryField {
 public:
  virtual ~EntryField() = default;
  virtual FieldText FieldContent() const = 0;
  // Replaces the whole text, whatever the field's limit. Writing the text the
  // field already holds changes nothing, not even the caret.
  virtual void ReplaceContent(const FieldText& text) = 0;
  virtual void SelectWholeContent() = 0;
  // Shows that the field's text was not understood, with a note that says
  // why, until the text next changes.
  virtual void MarkRejected(const FieldRejection& rejection) = 0;
  // Tells a screen reader user, once, what the commit made of the text, in
  // words of the user's language.
  virtual void AnnounceResult(const CommitResult& result) = 0;
};

class DirectionIndicator {
 public:
  virtual ~DirectionIndicator() = default;
  virtual void ShowDirection(Direction direction) = 0;
};

struct EntryFields {
  EntryField& dec;
  EntryField& hex;
  EntryField& hexLittleEndian;

  EntryField& Of(FieldRole role) const { return ByRole(role, dec, hex, hexLittleEndian); }
};

}  // namespace byteloom
