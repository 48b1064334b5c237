// What a screen reader says for the window's components, in one table: a short
// name and, where the name alone does not tell what a component takes or does,
// a description. A field's description is read on every Tab, so it stays one
// short sentence; its keys are heard on F1 (keyboard_commands.h). Captions on
// screen stay as they are; these texts are heard, not seen, in the user's
// language with English as the source. The cells' names stand with the rest
// of what each cell is, in layout/cell_table.h, and join this table from there.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include <QString>
#include <QtGlobal>

#include "direction.h"
#include "layout/cell_table.h"
#include "layout/form_layout.h"
#include "layout/layout_strings.h"

namespace byteloom::spoken {

// A name that holds while the component shows the given caption (UTF-8).
struct CaptionName {
  std::string_view caption;
  std::string_view name;
};

struct SpokenText {
  std::string_view component;               // the layout's component name
  std::string_view name = {};               // fixed name; empty: the caption names it
  std::string_view description = {};
  std::span<const CaptionName> byCaption = {};  // names that follow the caption
};

// The panel button is named for what a press does now: its first caption and
// the folded one show the panel, the unfolded one hides it.
inline constexpr std::array kPanelButtonNames{
    CaptionName{layout::kAboutCaptionFirst, QT_TRANSLATE_NOOP("SpokenTexts", "Show contact panel")},
    CaptionName{layout::kAboutCaptionFolded, QT_TRANSLATE_NOOP("SpokenTexts", "Show contact panel")},
    CaptionName{layout::kAboutCaptionUnfolded, QT_TRANSLATE_NOOP("SpokenTexts", "Hide contact panel")},
};

// The indicator is named for the side typed in last; before the first key it
// shows nothing and has no name.
constexpr std::string_view LastTypedName(Direction direction) {
  switch (direction) {
    case Direction::FromDecimal:
      return QT_TRANSLATE_NOOP("SpokenTexts", "Last typed: decimal");
    case Direction::FromHexadecimal:
      return QT_TRANSLATE_NOOP("SpokenTexts", "Last typed: hexadecimal");
    case Direction::None:
      break;
  }
  return {};
}

// A cell's second action: what a double click does.
inline constexpr std::string_view kSelectHalfAction =
    QT_TRANSLATE_NOOP("SpokenTexts", "Select half");
inline constexpr std::string_view kSelectGroupDescription =
    QT_TRANSLATE_NOOP("SpokenTexts", "Selects these 4 digits in the field");
inline constexpr std::string_view kSelectHalfDescription =
    QT_TRANSLATE_NOOP("SpokenTexts", "Selects the 8 digits of the half that holds them");

// The components other than the cells.
inline constexpr std::array kFixedSpokenTexts{
    SpokenText{.component = "edtDec", .name = QT_TRANSLATE_NOOP("SpokenTexts", "Decimal"),
               .description =
                   QT_TRANSLATE_NOOP("SpokenTexts", "Signed 64-bit integer. F1 lists the keys.")},
    SpokenText{.component = "edtHex",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Hexadecimal, big-endian"),
               .description = QT_TRANSLATE_NOOP("SpokenTexts",
                                                "Most significant byte first. F1 lists the keys.")},
    SpokenText{.component = "edtHexLittleEndian",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Hexadecimal, little-endian"),
               .description = QT_TRANSLATE_NOOP(
                   "SpokenTexts", "Least significant byte first. F1 lists the keys.")},
    SpokenText{.component = "btnCopyHexAll",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Copy big-endian hexadecimal"),
               .description = QT_TRANSLATE_NOOP(
                   "SpokenTexts", "Copies the whole big-endian field to the clipboard")},
    SpokenText{.component = "btnCopyHexSel",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Copy big-endian selection"),
               .description = QT_TRANSLATE_NOOP(
                   "SpokenTexts", "Copies the digits selected in the big-endian field")},
    SpokenText{.component = "btnCopyHexLEAll",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Copy little-endian hexadecimal"),
               .description = QT_TRANSLATE_NOOP(
                   "SpokenTexts", "Copies the whole little-endian field to the clipboard")},
    SpokenText{.component = "btnCopyHexLESel",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Copy little-endian selection"),
               .description = QT_TRANSLATE_NOOP(
                   "SpokenTexts", "Copies the digits selected in the little-endian field")},
    SpokenText{.component = "btnAbout",
               .description =
                   QT_TRANSLATE_NOOP("SpokenTexts", "Shows or hides the contact details"),
               .byCaption = kPanelButtonNames},
    SpokenText{.component = "lblDirIcon",
               .description = QT_TRANSLATE_NOOP("SpokenTexts", "Which field was typed in last")},
    SpokenText{.component = "pnlMain",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Contact details")},
    SpokenText{.component = "imgMain", .name = QT_TRANSLATE_NOOP("SpokenTexts", "Byteloom logo")},
    SpokenText{.component = "lblURL",
               .description = QT_TRANSLATE_NOOP("SpokenTexts", "Web address")},
    SpokenText{.component = "lblADs",
               .name = QT_TRANSLATE_NOOP("SpokenTexts", "Bytes at a glance")},
};

// Every component's texts: the fixed ones, then each cell with its name.
constexpr auto WithTheCells() {
  std::array<SpokenText, kFixedSpokenTexts.size() + layout::kCells.size()> texts{};
  std::size_t next = 0;
  for (const SpokenText& text : kFixedSpokenTexts) texts[next++] = text;
  for (const layout::Cell& cell : layout::kCells) {
    texts[next++] = {.component = cell.component, .name = cell.spokenName};
  }
  return texts;
}
inline constexpr auto kSpokenTexts = WithTheCells();

// A text of this table as the user hears it: in the language loaded at start.
inline QString Heard(std::string_view source) { return Translated("SpokenTexts", source); }

constexpr const SpokenText* Find(std::string_view component) {
  for (const SpokenText& text : kSpokenTexts) {
    if (text.component == component) return &text;
  }
  return nullptr;
}

// The name heard while the component shows `caption`: its fixed name, else the
// name for that caption; empty when neither applies.
constexpr std::string_view NameFor(const SpokenText& text, std::string_view caption) {
  if (!text.name.empty()) return text.name;
  for (const CaptionName& entry : text.byCaption) {
    if (entry.caption == caption) return entry.name;
  }
  return {};
}

// Every entry speaks of a component the layout has: a misspelt name does not compile.
consteval bool AllInTheLayout() {
  for (const SpokenText& text : kSpokenTexts) {
    if (layout::ComponentIndex(text.component) == layout::kNoComponent) return false;
  }
  return true;
}
static_assert(AllInTheLayout(), "a spoken text names a component the layout does not have");

}  // namespace byteloom::spoken
