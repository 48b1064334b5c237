// Fuzzes typing, pasting and committing on the model of the three fields.
//
// The input is a script. Each byte types itself into the current field
// (13 is Enter, 8 Backspace), except 0xFF, which starts a command:
//   0xFF 'd' | 'h' | 'l'      switch to edtDec, edtHex or edtHexLittleEndian
//   0xFF 'p' n <n bytes>      paste n bytes, each one UTF-16 unit below 256
//   0xFF 'u' n <2n bytes>     paste n UTF-16 units, little-endian pairs
//   0xFF 's' a c              select from a to c
//   0xFF 'w' b2 b1 b0         type the code b2 b1 b0 (up to 24 bits)
//   0xFF 0xFF                 type 255
//   0xFF c (any other)        type 256 + c
//
// After every step the model is held to how the fields behave; after every
// Enter the two other fields show the forms of the current value and the
// committed field commits to the same value again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "byte_reader.h"
#include "escaped_text.h"
#include "field_expectations.h"
#include "field_model.h"
#include "field_roles.h"
#include "fuzz_check.h"
#include "key_rules.h"
#include "unicode_text.h"

namespace {

using byteloom::ConverterModel;
using byteloom::FieldModel;
using byteloom::FieldRole;
using byteloom::IsHighSurrogate;
using byteloom::IsLowSurrogate;
using byteloom::FieldText;
using byteloom::KeyCode;
using namespace byteloom::test_support;
using byteloom::fuzzing::ByteReader;

std::size_t Index(FieldRole role) { return static_cast<std::size_t>(role); }

struct Snapshot {
  explicit Snapshot(ConverterModel& model)
      : texts{model.dec.FieldContent(), model.hex.FieldContent(), model.hexLittleEndian.FieldContent()},
        indicator(model.indicator.Caption()),
        currentValue(model.currentValue) {}
  std::array<FieldText, 3> texts;
  FieldText indicator;
  std::int64_t currentValue;
};

class ScriptRunner {
 public:
  void Run(ByteReader& script) {
    while (!script.Empty()) {
      ++step_;
      RunStep(script);
      CheckLengths();
    }
  }

 private:
  void RunStep(ByteReader& script) {
    const std::uint8_t byte = script.Next();
    if (byte != 0xFF) return Type(byte);
    const std::uint8_t command = script.Next();
    switch (command) {
      case 'd':
        field_ = FieldRole::Decimal;
        return;
      case 'h':
        field_ = FieldRole::HexBigEndian;
        return;
      case 'l':
        field_ = FieldRole::HexLittleEndian;
        return;
      case 'p': {
        const auto bytes = script.Take(script.Next());
        return Paste(FieldText(bytes.begin(), bytes.end()));
      }
      case 'u': {
        const auto bytes = script.Take(2 * std::size_t{script.Next()});
        FieldText units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
          units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
        }
        return Paste(units);
      }
      case 's': {
        const std::uint8_t anchor = script.Next();
        model_.Field(field_).Select(anchor, script.Next());
        return;
      }
      case 'w': {
        KeyCode code = 0;
        for (int i = 0; i < 3; ++i) code = code << 8 | script.Next();
        return Type(code);
      }
      case 0xFF:
        return Type(0xFF);
      default:
        return Type(0x100 + KeyCode{command});
    }
  }

  std::string Where(const std::string& what) const {
    return "step " + std::to_string(step_) + ": " + what + " in " + byteloom::FieldComponentName(field_) + "; texts " +
           Escaped(model_.dec.FieldContent()) + " " + Escaped(model_.hex.FieldContent()) + " " +
           Escaped(model_.hexLittleEndian.FieldContent()) + ", value " + std::to_string(model_.currentValue);
  }

  // What typing or pasting into the current field leaves alone.
  void CheckOnlyFieldChanged(const Snapshot& before, const std::string& what) {
    const Snapshot after(model_);
    FUZZ_CHECK(after.currentValue == before.currentValue, Where(what));
    for (const FieldRole role : byteloom::kFieldRoles) {
      if (role != field_) FUZZ_CHECK(after.texts[Index(role)] == before.texts[Index(role)], Where(what));
    }
  }

  // The field's text with its selection replaced, or unchanged when that
  // would take it past its limit.
  FieldText Replaced(const FieldText& text, const FieldModel& field, const FieldText& insert) const {
    FieldText out = text;
    out.replace(field.SelectionStart(), field.SelectionLength(), insert);
    return out.size() <= ExpectedMaxLength(field_) ? out : text;
  }

  void Type(KeyCode code) {
    if (code == byteloom::kEnter) return Commit();
    FieldModel& field = model_.Field(field_);
    const Snapshot before(model_);
    const FieldText& old = before.texts[Index(field_)];
    FieldText expected = old;
    if (code == byteloom::kBackspace) {
      const std::size_t start = field.SelectionStart();
      if (field.SelectionLength() > 0) {
        expected.erase(start, field.SelectionLength());
      } else if (start > 0) {
        // A pasted character beyond 16 bits goes as a whole.
        const bool pair = start > 1 && IsLowSurrogate(old[start - 1]) && IsHighSurrogate(old[start - 2]);
        expected.erase(start - (pair ? 2 : 1), pair ? 2 : 1);
      }
    } else if (LetThrough(field_, code)) {
      expected = Replaced(old, field, FieldText(1, static_cast<char16_t>(code)));
    }

    model_.Type(field_, code);
    const std::string what = "typed " + EscapedCode(code);
    CheckOnlyFieldChanged(before, what);
    const bool passes = code == byteloom::kBackspace || LetThrough(field_, code);
    FUZZ_CHECK(model_.indicator.Caption() == (passes ? ExpectedCaption(field_) : before.indicator),
               Where(what));
    FUZZ_CHECK(field.FieldContent() == expected, Where(what) + "; expected " + Escaped(expected));
  }

  void Paste(const FieldText& text) {
    FieldModel& field = model_.Field(field_);
    const Snapshot before(model_);
    const FieldText& old = before.texts[Index(field_)];
    const std::size_t kept = old.size() - field.SelectionLength();
    const std::size_t room = kept < ExpectedMaxLength(field_) ? ExpectedMaxLength(field_) - kept : 0;
    const FieldText fitting = ExpectedPaste(text, room);
    const FieldText expected = fitting.empty() ? old : Replaced(old, field, fitting);

    field.Paste(text);
    const std::string what = "pasted " + Escaped(text);
    CheckOnlyFieldChanged(before, what);
    FUZZ_CHECK(model_.indicator.Caption() == before.indicator, Where(what));
    FUZZ_CHECK(field.FieldContent() == expected, Where(what) + "; expected " + Escaped(expected));
  }

  void Commit() {
    FieldModel& field = model_.Field(field_);
    const Snapshot before(model_);
    const FieldText widened = Widened(field_, before.texts[Index(field_)]);
    const std::int64_t expectedValue = CommittedValue(field_, widened);

    model_.Type(field_, byteloom::kEnter);
    const std::string what = "Enter";
    FUZZ_CHECK(model_.currentValue == expectedValue,
               Where(what) + "; expected value " + std::to_string(expectedValue));
    FUZZ_CHECK(field.FieldContent() == widened, Where(what) + "; expected " + Escaped(widened));
    FUZZ_CHECK(field.SelectionStart() == 0 && field.SelectionLength() == field.FieldContent().size(), Where(what));
    FUZZ_CHECK(field.Rejection().has_value() == ExpectedRejected(field_, widened),
               Where(what) + "; the rejection mark is wrong");
    FUZZ_CHECK(model_.indicator.Caption() == before.indicator, Where(what));
    for (const FieldRole role : byteloom::kFieldRoles) {
      if (role == field_) continue;
      FUZZ_CHECK(
          model_.Field(role).FieldContent() == ExpectedForm(role, model_.currentValue),
          Where(what) + "; " + byteloom::FieldComponentName(role) + " should show " + Escaped(ExpectedForm(role, model_.currentValue)));
    }

    // The committed text commits to the same value again and stays as it is.
    FUZZ_CHECK(CommittedValue(field_, field.FieldContent()) == model_.currentValue, Where(what));
    ConverterModel again = model_;
    again.Type(field_, byteloom::kEnter);
    const Snapshot first(model_);
    const Snapshot second(again);
    FUZZ_CHECK(second.currentValue == first.currentValue && second.texts == first.texts,
               Where(what) + "; a second Enter changed something");
  }

  // No text is longer than its field's limit, whoever wrote it.
  void CheckLengths() {
    for (const FieldRole role : byteloom::kFieldRoles) {
      const std::size_t length = model_.Field(role).FieldContent().size();
      FUZZ_CHECK(length <= ExpectedMaxLength(role), Where("length check") + "; " + byteloom::FieldComponentName(role));
    }
  }

  ConverterModel model_;
  FieldRole field_ = FieldRole::Decimal;
  std::size_t step_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader script(data, size);
  ScriptRunner().Run(script);
  return 0;
}
