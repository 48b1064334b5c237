// Thousands of random events on the real window from a fixed seed: typed
// characters of every code, Qt keys and Ctrl combinations, pastes through the
// clipboard and straight into the fields, clicks and double clicks on the
// cells, fields and buttons. After every event the program still runs, no
// text the user typed or pasted is longer than its field allows, and the
// handlers did what the event asks; after every Enter the other two fields
// show the forms of CurrentValue and the committed text commits to it again.
//
// BYTELOOM_RANDOM_SEED and BYTELOOM_RANDOM_EVENTS change the seed and the
// number of events, to reproduce a failure or to search longer.
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "conversion.h"
#include "field_expectations.h"
#include "form_fixture.h"
#include "random_event_maker.h"

using byteloom::FieldRole;
using byteloom::LineField;
using byteloom::testing::ClipboardText;
using byteloom::testing::ComponentNamed;
using byteloom::testing::FormFixture;
using byteloom::testing::CopyButtonName;
using byteloom::testing::Escaped;
using byteloom::testing::Event;
using byteloom::testing::EventMaker;
using byteloom::testing::FieldName;
using byteloom::testing::SetClipboardText;

namespace {

// With a fixed seed, a plain run repeats the same random choices each time, so a failure can be
// seen again.
constexpr std::uint64_t kDefaultSeed = 20260615;
constexpr int kDefaultEvents = 5000;

// A variable that is unset, is not a decimal number or does not fit gives the fallback, because
// toLongLong then sets ok to false. An explicit 0 parses and is kept.
long long EnvironmentNumber(const char* name, long long fallback) {
  bool ok = false;
  const long long value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? value : fallback;
}

// The role's numeric value is its place in the arrays of Snapshot, so the three roles have to stay
// 0, 1 and 2. CheckClick's Tab arithmetic depends on the same values.
std::size_t Index(FieldRole role) { return static_cast<std::size_t>(role); }
// The shared expectations speak of UTF-16 texts, as the fields hold them.
namespace expected = byteloom::test_support;
QString FromField(const byteloom::FieldText& text) { return QString::fromStdU16String(text); }

int FieldLimit(FieldRole role) { return static_cast<int>(expected::ExpectedMaxLength(role)); }
QString Caption(FieldRole role) { return FromField(expected::ExpectedCaption(role)); }
bool LetThrough(FieldRole role, char32_t code) { return expected::LetThrough(role, code); }
QString Widened(FieldRole role, const QString& text) {
  return FromField(expected::Widened(role, text.toStdU16String()));
}
std::int64_t CommittedValue(FieldRole role, const QString& widened) {
  return expected::CommittedValue(role, widened.toStdU16String());
}
QString ExpectedForm(FieldRole role, std::int64_t value) {
  return FromField(expected::ExpectedForm(role, value));
}

// Positions in UTF-16 units, with `end` just past the last selected one. Equal values mean a bare
// caret.
struct Selection {
  int start, end;
  bool operator==(const Selection&) const = default;
};

Selection SelectionOf(const LineField& field) {
  // Without a selection both ends are the caret, so the checks can treat an insertion as replacing
  // a selection of length zero.
  if (!field.hasSelectedText()) return {field.cursorPosition(), field.cursorPosition()};
  return {field.selectionStart(), field.selectionEnd()};
}

// The positions from `start` over `length` characters, held to the text's end.
Selection Clamped(const LineField& field, int start, int length) {
  // Both ends are held separately. Asking for 4 characters from 4 gives {4, 6} in a text of 6 and
  // {3, 3}, a caret at the end, in a text of 3.
  const int size = static_cast<int>(field.text().size());
  return {std::min(start, size), std::min(start + length, size)};
}

// Everything an event may change, taken before it.
struct Snapshot {
  // The texts and selections are indexed with Index(role).
  std::array<QString, 3> texts = {};
  std::array<Selection, 3> selections = {};
  QString indicator = {};
  std::int64_t value = 0;
  // Empty when none of the three fields has the focus.
  std::optional<FieldRole> focus = {};
  QString clipboard = {};
};

}  // namespace

// Each step takes a Snapshot, applies one event and compares the window with what the snapshot and
// the event predict. The checks return a description of the failure, or an empty string when all
// is well, instead of using QVERIFY, which would only leave the helper it stands in. The test
// function can then add the seed and the step to the message.
class TestRandomEvents : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void fieldsStayConsistentUnderRandomEvents();

 private:
  LineField* Field(FieldRole role) const;
  std::optional<FieldRole> FocusedRole() const;
  Snapshot TakeSnapshot() const;
  void Apply(const Event& event);
  bool Commits(const Event& event, const Snapshot& before) const;
  QString Check(const Event& event, const Snapshot& before);
  QString CheckCommit(FieldRole role, const Snapshot& before);
  QString CheckTyped(const Event& event, const Snapshot& before) const;
  QString CheckPaste(const Event& event, const Snapshot& before) const;
  QString CheckClick(const Event& event, const Snapshot& before) const;
  QString CheckLengths();
  QString DescribeFields() const;
  void CloseErrorBoxes();

  FormFixture form_;
  QTimer errorWatch_;
  // The text of the last error box closed. Check reports it ahead of everything else.
  QString escapedError_;
};

void TestRandomEvents::init() {
  QVERIFY(form_.Open());
  // An error escaping a handler opens a modal box; note it and close it so the run goes on.
  connect(&errorWatch_, &QTimer::timeout, this, &TestRandomEvents::CloseErrorBoxes);
  // The timer also fires inside a modal box's own event loop. That is what lets it close a box
  // while Apply is still waiting for the handler to return.
  errorWatch_.start(20);
}

void TestRandomEvents::cleanup() {
  // Stopped before the form closes, so that no timeout goes through the top-level windows while
  // they are being taken down.
  errorWatch_.stop();
  form_.Close();
}

void TestRandomEvents::CloseErrorBoxes() {
  // The test has no pointer to a box that a handler opens, so it searches all top-level windows
  // for a visible message box.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box == nullptr || !box->isVisible()) continue;
    // The text is read before done() closes the box.
    escapedError_ = box->text();
    box->done(QMessageBox::Ok);
  }
}

LineField* TestRandomEvents::Field(FieldRole role) const {
  switch (role) {
    case FieldRole::Decimal:
      return form_->edtDec;
    case FieldRole::HexBigEndian:
      return form_->edtHex;
    case FieldRole::HexLittleEndian:
      // Leaves the switch for the return below it, so that the function returns a field on every
      // path while the switch still names each role.
      break;
  }
  return form_->edtHexLittleEndian;
}

std::optional<FieldRole> TestRandomEvents::FocusedRole() const {
  for (const FieldRole role : byteloom::kFieldRoles) {
    if (QApplication::focusWidget() == Field(role)) return role;
  }
  return std::nullopt;
}

Snapshot TestRandomEvents::TakeSnapshot() const {
  // Designated initialisers have to follow the order of the members. The texts and selections are
  // left at their defaults here and filled in by the loop.
  Snapshot shot{.indicator = form_->lblDirIcon->Caption(),
                .value = CurrentValue,
                .focus = FocusedRole(),
                .clipboard = ClipboardText()};
  for (const FieldRole role : byteloom::kFieldRoles) {
    shot.texts[Index(role)] = Field(role)->text();
    shot.selections[Index(role)] = SelectionOf(*Field(role));
  }
  return shot;
}

void TestRandomEvents::Apply(const Event& event) {
  // Keys are sent to the window and not to a field, so they go to whatever has the focus, as they
  // would from a keyboard.
  QWindow* window = form_->windowHandle();
  switch (event.kind) {
    case Event::Kind::TypeCharacter:
      // The key code says nothing, so the character reaches the field only as the event's text.
      // This allows characters that no key stands for.
      QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, event.text, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, event.text, Qt::NoModifier);
      return;
    case Event::Kind::KeyChord:
      QTest::keyClick(window, event.key, event.modifiers);
      return;
    case Event::Kind::ClipboardPaste:
      // The snapshot was taken before this, so its clipboard is the older content and the pasted
      // text has to be read from the event.
      SetClipboardText(event.text);
      QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
      return;
    case Event::Kind::DirectPaste:
      // Goes past both the clipboard and the focus: the target may be a field that does not have
      // the focus, and CheckPaste therefore takes its role from the event.
      Field(static_cast<FieldRole>(event.target))->PasteText(event.text);
      return;
    case Event::Kind::CellDoubleClick:
      form_.DoubleClick(event.at);
      return;
    case Event::Kind::CellClick:
    case Event::Kind::FieldClick:
    case Event::Kind::ClickAnywhere:
      form_.Click(event.at);
      return;
    case Event::Kind::CopyButton: {
      const auto& rect = ComponentNamed(CopyButtonName(event.target)).rect;
      form_.Click({rect.left + rect.width / 2, rect.top + rect.height / 2});
      return;
    }
    case Event::Kind::PanelButton: {
      const auto& rect = ComponentNamed("btnAbout").rect;
      form_.Click({rect.left + rect.width / 2, rect.top + rect.height / 2});
      return;
    }
  }
}

// Whether the event types Enter (character 13) into the focused field.
bool TestRandomEvents::Commits(const Event& event, const Snapshot& before) const {
  // Without a focused field there is nothing to commit. Check also relies on this when it
  // dereferences before.focus for CheckCommit.
  if (!before.focus) return false;
  if (event.kind == Event::Kind::TypeCharacter) return event.code == 13;
  if (event.kind != Event::Kind::KeyChord || event.modifiers.testFlag(Qt::AltModifier)) return false;
  const bool control = event.modifiers.testFlag(Qt::ControlModifier);
  // Enter commits with or without Shift, but not with Ctrl; chords with Alt were ruled out above.
  if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter) return !control;
  return control && event.key == Qt::Key_M;  // Ctrl+M types 13 as well
}

QString TestRandomEvents::DescribeFields() const {
  return QStringLiteral("edtDec %1, edtHex %2, edtHexLittleEndian %3, CurrentValue %4, indicator \"%5\"")
      .arg(Escaped(form_->edtDec->text()), Escaped(form_->edtHex->text()),
           Escaped(form_->edtHexLittleEndian->text()))
      .arg(CurrentValue)
      .arg(form_->lblDirIcon->Caption());
}

// Goes from the general to the particular: an escaped error or a lost window would make the later
// messages misleading. A commit has its own check and returns early, so whatever comes after that
// point must have left CurrentValue alone.
QString TestRandomEvents::Check(const Event& event, const Snapshot& before) {
  if (!escapedError_.isEmpty()) return "an error escaped a handler: " + escapedError_;
  if (frmMain != form_.get() || !form_->isVisible()) return "the window is gone";
  // A step that passes leaves the focus in one of the fields, so the next snapshot has a role in
  // `focus`. The checks that dereference it without asking depend on this.
  if (!FocusedRole()) return "the keyboard focus left the three fields";

  const bool committed = Commits(event, before);
  if (QString failure = CheckLengths(); !failure.isEmpty()) return failure;
  if (committed) return CheckCommit(*before.focus, before);
  if (CurrentValue != before.value) return "CurrentValue changed without Enter";
  if (event.kind == Event::Kind::TypeCharacter) return CheckTyped(event, before);
  if (event.kind == Event::Kind::ClipboardPaste || event.kind == Event::Kind::DirectPaste) {
    return CheckPaste(event, before);
  }
  // Clicks, buttons and key chords that do not commit all end up here.
  return CheckClick(event, before);
}

// Every text fits its field, whether the user or the program wrote it.
QString TestRandomEvents::CheckLengths() {
  for (const FieldRole role : byteloom::kFieldRoles) {
    const QString& text = Field(role)->text();
    const int limit = FieldLimit(role);
    // size() counts UTF-16 units, so a character outside the basic plane takes two places of the
    // limit.
    if (text.size() > limit) {
      return QStringLiteral("%1 holds %2 characters, more than %3")
          .arg(FieldName(static_cast<int>(role)))
          .arg(text.size())
          .arg(limit);
    }
  }
  return {};
}

QString TestRandomEvents::CheckCommit(FieldRole role, const Snapshot& before) {
  const QString name = FieldName(static_cast<int>(role));
  // Works from the text before the event, because Enter itself rewrites the field to its widened
  // form.
  const QString widened = Widened(role, before.texts[Index(role)]);
  const std::int64_t expected = CommittedValue(role, widened);
  LineField& committed = *Field(role);
  if (committed.text() != widened) return name + " should hold " + Escaped(widened) + " after Enter";
  if (CurrentValue != expected) return QStringLiteral("Enter in %1 should give %2").arg(name).arg(expected);
  for (const FieldRole other : byteloom::kFieldRoles) {
    if (other == role) continue;
    // CurrentValue has just been compared with the expected value, so the other fields are
    // measured against a number already known to be right.
    if (Field(other)->text() != ExpectedForm(other, CurrentValue)) {
      return QStringLiteral("%1 should show %2")
          .arg(FieldName(static_cast<int>(other)), ExpectedForm(other, CurrentValue));
    }
  }
  // What the committed field now holds commits to the same value again.
  if (CommittedValue(role, Widened(role, committed.text())) != CurrentValue)
    return name + "'s text commits to another value";
  // An empty field passes too: its caret at 0 reads as {0, 0}.
  if (SelectionOf(committed) != Selection{0, static_cast<int>(committed.text().size())}) {
    return name + " should have its whole text selected after Enter";
  }
  if (form_->lblDirIcon->Caption() != before.indicator) return "Enter changed the indicator";
  // Checked in both directions: a text that is no number must be marked, and a number must not be.
  // The widened text decides, as it does for the value.
  if (committed.IsMarkedRejected() != expected::ExpectedRejected(role, widened.toStdU16String())) {
    return name + (committed.IsMarkedRejected() ? " is marked but its text is a number"
                                                : " is not marked but its text is no number");
  }
  return {};
}

// One character straight to the focused field: discarded unless it is
// Backspace or of the field's notation, and inserted only while it fits.
QString TestRandomEvents::CheckTyped(const Event& event, const Snapshot& before) const {
  const FieldRole role = *before.focus;
  const QString& old = before.texts[Index(role)];
  QString expected = old;
  // `passes` says that the key rules accept the character, not that the text changes. Backspace
  // passes in every field.
  const bool passes = event.code == 8 || LetThrough(role, event.code);
  if (event.code == 8) {
    const Selection selection = before.selections[Index(role)];
    // Backspace with a selection removes just the selection; with a bare caret it removes the
    // character before it, and at position 0 nothing.
    if (selection.end > selection.start) {
      expected.remove(selection.start, selection.end - selection.start);
    } else if (selection.start > 0) {
      // A surrogate pair (pasted text may hold one) is one character to Backspace.
      const bool pair = selection.start > 1 && expected[selection.start - 1].isLowSurrogate() &&
                        expected[selection.start - 2].isHighSurrogate();
      const int width = pair ? 2 : 1;
      // With the caret at 3 and a surrogate pair at 1 and 2, this removes two units from position
      // 1. Removing one would leave half a character.
      expected.remove(selection.start - width, width);
    }
  } else if (passes) {
    const Selection selection = before.selections[Index(role)];
    // The selection goes first, so a full field still takes a character that replaces a selected
    // one.
    expected.replace(selection.start, selection.end - selection.start, event.text);
    // A character that does not fit is refused whole and the old text stays, selection included. A
    // paste is cut to fit instead, see CheckPaste.
    if (expected.size() > FieldLimit(role)) expected = old;
  }
  if (Field(role)->text() != expected) return "the focused field should hold " + Escaped(expected);
  for (const FieldRole other : byteloom::kFieldRoles) {
    if (other != role && Field(other)->text() != before.texts[Index(other)])
      return "typing changed another field";
  }
  // The caption follows `passes`, not the change of text: a valid digit refused by a full field,
  // or Backspace in an empty one, still makes the indicator name this field.
  const QString indicator = passes ? Caption(role) : before.indicator;
  if (form_->lblDirIcon->Caption() != indicator) return "the indicator should read \"" + indicator + "\"";
  return {};
}

// Pasted text bypasses the key rules: it replaces the selection, cut to what
// the field's limit still allows, and leaves the indicator alone.
QString TestRandomEvents::CheckPaste(const Event& event, const Snapshot& before) const {
  const FieldRole role =
      event.kind == Event::Kind::DirectPaste ? static_cast<FieldRole>(event.target) : *before.focus;
  const QString& old = before.texts[Index(role)];
  const Selection selection = before.selections[Index(role)];
  // The characters outside the selection, which survive the paste. In a text of 6 with 2 to 5
  // selected, 3 are kept, so a limit of 10 would leave room for 7.
  const int kept = static_cast<int>(old.size()) - (selection.end - selection.start);
  // The max() keeps the room from going below zero, which as a std::size_t would turn into a huge
  // number and let everything in.
  const QString fitting = FromField(expected::ExpectedPaste(
      event.text.toStdU16String(), static_cast<std::size_t>(std::max(0, FieldLimit(role) - kept))));
  QString expected = old;
  // When nothing can be inserted, the selected text is expected to stay and not to be deleted.
  if (!fitting.isEmpty()) expected.replace(selection.start, selection.end - selection.start, fitting);
  if (Field(role)->text() != expected) {
    return QStringLiteral("%1 should hold ").arg(FieldName(static_cast<int>(role))) + Escaped(expected);
  }
  for (const FieldRole other : byteloom::kFieldRoles) {
    if (other != role && Field(other)->text() != before.texts[Index(other)])
      return "pasting changed another field";
  }
  if (form_->lblDirIcon->Caption() != before.indicator) return "pasting changed the indicator";
  return {};
}

// Cells select their group (a double click the half that holds it), a click in
// a field selects its whole text, Tab moves on with the whole text selected,
// and the copy buttons put the field's text or selection on the clipboard.
QString TestRandomEvents::CheckClick(const Event& event, const Snapshot& before) const {
  switch (event.kind) {
    case Event::Kind::CellClick:
    case Event::Kind::CellDoubleClick: {
      // Targets up to 4 belong to the big-endian field and those above to the little-endian one,
      // four cells to each. Target 6 is therefore column 1 of the little-endian field.
      const FieldRole role = event.target <= 4 ? FieldRole::HexBigEndian : FieldRole::HexLittleEndian;
      const int column = (event.target - 1) % 4;
      // A cell covers 4 characters and a half covers 8. For column 1 a click selects 4 to 8 and a
      // double click 0 to 8; for column 3 they select 12 to 16 and 8 to 16. Clamped shortens this
      // when the text is shorter.
      const Selection expected = event.kind == Event::Kind::CellClick
                                     ? Clamped(*Field(role), column * 4, 4)
                                     : Clamped(*Field(role), column < 2 ? 0 : 8, 8);
      if (FocusedRole() != role) return "the cell should focus its field";
      if (SelectionOf(*Field(role)) != expected) {
        return QStringLiteral("the cell should select %1 to %2").arg(expected.start).arg(expected.end);
      }
      return {};
    }
    case Event::Kind::FieldClick: {
      const auto role = static_cast<FieldRole>(event.target);
      if (FocusedRole() != role) return "the click should focus the field";
      if (SelectionOf(*Field(role)) != Selection{0, static_cast<int>(Field(role)->text().size())}) {
        return "a click in a field should select its whole text";
      }
      return {};
    }
    case Event::Kind::CopyButton: {
      // Targets 0 and 1 copy from the big-endian field, 2 and 3 from the little-endian one; even
      // ones copy the whole text and odd ones the selection. Target 3 is the little-endian field's
      // selection.
      const FieldRole role = event.target < 2 ? FieldRole::HexBigEndian : FieldRole::HexLittleEndian;
      const bool all = event.target % 2 == 0;
      const QString text = Field(role)->text();
      const Selection selection = before.selections[Index(role)];
      const QString copied = all ? text : text.mid(selection.start, selection.end - selection.start);
      // With an empty field or no selection there is nothing to copy, and the clipboard has to
      // keep what it held before the click.
      const QString expected = copied.isEmpty() ? before.clipboard : copied;
      if (ClipboardText() != expected) return "the clipboard should hold " + Escaped(expected);
      if (FocusedRole() != before.focus) return "a copy button took the focus";
      return {};
    }
    case Event::Kind::KeyChord: {
      const bool tab = event.key == Qt::Key_Tab || event.key == Qt::Key_Backtab;
      // Other chords, and Tab with Ctrl, have no expectation of their own here; the general checks
      // in Check have already covered them.
      if (!tab || event.modifiers.testFlag(Qt::ControlModifier)) return {};
      const bool back = event.key == Qt::Key_Backtab || event.modifiers.testFlag(Qt::ShiftModifier);
      // Adding 2 modulo 3 steps back without going negative: from 0 it gives 2. Forward, 2 wraps
      // round to 0.
      const auto expected = static_cast<FieldRole>((static_cast<int>(*before.focus) + (back ? 2 : 1)) % 3);
      if (FocusedRole() != expected)
        return QStringLiteral("Tab should move the focus to %1").arg(FieldName(static_cast<int>(expected)));
      if (SelectionOf(*Field(expected)) != Selection{0, static_cast<int>(Field(expected)->text().size())}) {
        return "a field reached with Tab should have its whole text selected";
      }
      return {};
    }
    // Clicks at a random place and on the panel button arrive here: they may land on anything or
    // only fold the panel, so the general checks are all that applies.
    default:
      return {};
  }
}

void TestRandomEvents::fieldsStayConsistentUnderRandomEvents() {
  const auto seed = static_cast<std::uint64_t>(EnvironmentNumber("BYTELOOM_RANDOM_SEED", kDefaultSeed));
  const auto count = static_cast<int>(EnvironmentNumber("BYTELOOM_RANDOM_EVENTS", kDefaultEvents));
  for (const FieldRole role : byteloom::kFieldRoles) {
    // The limits used to judge the run must agree with both the field itself and the component's
    // definition; otherwise each later length check would measure against the wrong number.
    QCOMPARE(Field(role)->MaxInputLength(), FieldLimit(role));
    QCOMPARE(static_cast<int>(byteloom::MaxLength(ComponentNamed(FieldName(static_cast<int>(role))).field.value())),
             FieldLimit(role));
  }
  // Fold the panel at once, so the panel button is there to be clicked.
  form_->tmrMainTimer(form_->tmrMain);
  QVERIFY(form_->btnAbout->isVisible());

  EventMaker maker(seed);
  // Counted so that the end of the test can demand more than one commit in 50 events: with the
  // default 5000, at least 101.
  int commitCount = 0;
  for (int step = 1; step <= count; ++step) {
    // The size is passed anew at each step because the panel button changes the window's height
    // during the run.
    const Event event = maker.Next(form_->size());
    // Must come before Apply, since the checks predict the result from the state the event found.
    const Snapshot before = TakeSnapshot();
    Apply(event);
    const QString failure = Check(event, before);
    // The run stops at the first failure, because later steps would start from a state already
    // known to be wrong. The seed and the step in the message are enough to find the event again.
    if (!failure.isEmpty()) {
      const QString message = QStringLiteral("seed %1, step %2, event: %3\n  %4\n  now: %5")
                                  .arg(seed)
                                  .arg(step)
                                  .arg(event.Describe(), failure, DescribeFields());
      QFAIL(qPrintable(message));
    }
    if (Commits(event, before)) ++commitCount;
  }
  qInfo("%d events from seed %llu, %d of them commits; CurrentValue ends at %lld", count,
        static_cast<unsigned long long>(seed), commitCount, static_cast<long long>(CurrentValue));
  // A run that hardly ever commits would prove little.
  QVERIFY2(commitCount > count / 50, qPrintable(QStringLiteral("only %1 commits").arg(commitCount)));
}

BYTELOOM_GUI_TEST(TestRandomEvents)
#include "tst_random_events.moc"
