// The window's layout in one place: every component with its kind, parent,
// place, size and fixed settings, in creation order (later siblings lie on top,
// so the fields cover the middle of the group cells).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "field_role.h"

namespace byteloom::layout {

struct Rgb {
  int red, green, blue;
};

inline constexpr Rgb kOrange{255, 128, 64};
inline constexpr Rgb kBlue{128, 128, 255};
inline constexpr Rgb kLinkBlue{0, 0, 255};

enum class Kind { Label, Link, Indicator, Cell, SpeedButton, Edit, Panel, Image };
enum class FontRole { Form, Field };

struct Rect {
  int left, top, width, height;
};

struct Component {
  std::string_view name;
  Kind kind;
  Rect rect;
  std::string_view caption = {};     // UTF-8
  std::string_view picture = {};     // resource path of a picture
  std::string_view darkPicture = {}; // the picture for dark grounds; none: `picture` on all
  std::string_view parent = {};      // empty: the window itself
  FontRole font = FontRole::Form;
  const Rgb* fill = nullptr;         // opaque background; none: the parent's colour
  const Rgb* textColour = nullptr;   // none: the palette's text colour
  std::optional<FieldRole> field = {};  // entry fields only: which of the three
  bool visible = true;
};

inline constexpr std::string_view kTitle = "Byteloom";

struct WindowGeometry {
  int left, top;          // outer top-left corner on the screen
  int clientWidth;
  int clientHeight;       // at start, with a margin below the contact panel
  int foldedHeight;       // client height with the contact panel folded away
  int unfoldedHeight;     // client height with the contact panel shown
};

inline constexpr WindowGeometry kWindow{.left = 652, .top = 286, .clientWidth = 286,
                                        .clientHeight = 222, .foldedHeight = 137,
                                        .unfoldedHeight = 217};

inline constexpr int kFoldDelayMs = 10000;
inline constexpr int kFormFontPixels = 12;
inline constexpr int kFieldFontPixels = 13;
// The cells are 28 px wide over four digits each, so a field digit is 7 px.
inline constexpr int kFieldDigitWidth = 7;
inline constexpr int kIndicatorPixels = 35;

// The field that has the keyboard focus shows a line along its bottom edge,
// inside the field: below its text and the text's underline, so it covers no
// digit and no other component's pixel changes. Its thickness in layout
// pixels, and its colour on a light and on a dark field; the look moves the
// colour further where a theme's grounds leave it too little contrast.
struct FocusLine {
  int thickness;
  Rgb onLightField;
  Rgb onDarkField;
};
inline constexpr FocusLine kFocusLine{
    .thickness = 2, .onLightField = {0, 102, 204}, .onDarkField = {120, 180, 255}};

// A text that a commit rejected shows in red, and with a wavy line under it
// like a spelling mark, so that it reads without colour too. The red for a
// light and for a dark field; the wave in layout pixels, from the field's top:
// in the rows between the text's line (rows 1 to 13) and the focus line, one
// row clear of each. It rises and falls `waveHeight` rows over each
// `waveLength` columns.
struct RejectionMark {
  Rgb onLightField;
  Rgb onDarkField;
  int waveTop;
  int waveHeight;
  int waveLength;
};
inline constexpr RejectionMark kRejectionMark{.onLightField = {200, 0, 0},
                                              .onDarkField = {255, 110, 110},
                                              .waveTop = 15,
                                              .waveHeight = 1,
                                              .waveLength = 4};

// A tooltip's lines: wrapped at about `charactersPerLine` characters of its
// font, but never so that the tooltip is wider than 1/`screenShare` of the
// screen; spaced `lineHeightPercent` of the font's height apart, so that the
// tails of one line (g, p, y) stay clear of the next.
struct TooltipLines {
  int charactersPerLine;
  int screenShare;
  int lineHeightPercent;
};
inline constexpr TooltipLines kTooltipLines{
    .charactersPerLine = 60, .screenShare = 3, .lineHeightPercent = 125};

// The panel button's caption at start, and those it takes after a click that
// unfolds or folds the panel.
inline constexpr std::string_view kAboutCaptionFirst = "名片";
inline constexpr std::string_view kAboutCaptionUnfolded = "收起";
inline constexpr std::string_view kAboutCaptionFolded = "关于";

inline constexpr std::array kComponents{
    Component{.name = "lblDec", .kind = Kind::Label, .rect = {8, 8, 24, 12}, .caption = "Dec:"},
    Component{.name = "lblHex", .kind = Kind::Label, .rect = {8, 40, 90, 12},
              .caption = "Hex Big-Endian:"},
    Component{.name = "lblDirIcon", .kind = Kind::Indicator, .rect = {248, 8, 35, 40}},
    Component{.name = "lblHexLittleEndian", .kind = Kind::Label, .rect = {8, 96, 108, 12},
              .caption = "Hex Little-Endian:"},
    Component{.name = "lblC1", .kind = Kind::Cell, .rect = {121, 32, 28, 49}, .fill = &kOrange},
    Component{.name = "lblC2", .kind = Kind::Cell, .rect = {149, 32, 28, 49}, .fill = &kBlue},
    Component{.name = "lblC3", .kind = Kind::Cell, .rect = {177, 32, 28, 49}, .fill = &kOrange},
    Component{.name = "lblC4", .kind = Kind::Cell, .rect = {205, 32, 28, 49}, .fill = &kBlue},
    Component{.name = "lblC5", .kind = Kind::Cell, .rect = {121, 88, 28, 49}, .fill = &kOrange},
    Component{.name = "lblC6", .kind = Kind::Cell, .rect = {149, 88, 28, 49}, .fill = &kBlue},
    Component{.name = "lblC7", .kind = Kind::Cell, .rect = {177, 88, 28, 49}, .fill = &kOrange},
    Component{.name = "lblC8", .kind = Kind::Cell, .rect = {205, 88, 28, 49}, .fill = &kBlue},
    Component{.name = "btnCopyHexAll", .kind = Kind::SpeedButton, .rect = {8, 56, 65, 22},
              .caption = "复制全部"},
    Component{.name = "btnCopyHexSel", .kind = Kind::SpeedButton, .rect = {80, 56, 33, 22},
              .caption = "复制"},
    Component{.name = "btnCopyHexLEAll", .kind = Kind::SpeedButton, .rect = {8, 112, 65, 22},
              .caption = "复制全部"},
    Component{.name = "btnCopyHexLESel", .kind = Kind::SpeedButton, .rect = {80, 112, 33, 22},
              .caption = "复制"},
    Component{.name = "btnAbout", .kind = Kind::SpeedButton, .rect = {240, 112, 41, 22},
              .caption = kAboutCaptionFirst, .visible = false},
    Component{.name = "edtDec", .kind = Kind::Edit, .rect = {32, 8, 209, 20},
              .font = FontRole::Field, .field = FieldRole::Decimal},
    Component{.name = "edtHex", .kind = Kind::Edit, .rect = {120, 40, 113, 21},
              .font = FontRole::Field, .field = FieldRole::HexBigEndian},
    Component{.name = "edtHexLittleEndian", .kind = Kind::Edit, .rect = {120, 96, 113, 21},
              .font = FontRole::Field, .field = FieldRole::HexLittleEndian},
    Component{.name = "pnlMain", .kind = Kind::Panel, .rect = {8, 144, 273, 73}},
    Component{.name = "imgMain", .kind = Kind::Image, .rect = {1, 17, 142, 52},
              .picture = ":/byteloom/logo.png", .darkPicture = ":/byteloom/logo-dark.png",
              .parent = "pnlMain"},
    Component{.name = "lblURL", .kind = Kind::Link, .rect = {145, 37, 120, 12},
              .caption = "byteloom.example.org", .parent = "pnlMain",
              .textColour = &kLinkBlue},
    Component{.name = "lblCompanyName", .kind = Kind::Label, .rect = {8, 8, 258, 12},
              .caption = "Byteloom Utilities TEL:555-0100", .parent = "pnlMain"},
    Component{.name = "lblMobile", .kind = Kind::Label, .rect = {158, 24, 108, 12},
              .caption = "Mobile:555-0199", .parent = "pnlMain"},
    Component{.name = "lblADs", .kind = Kind::Label, .rect = {168, 56, 72, 12},
              .caption = "字节一目了然", .parent = "pnlMain"},
};

// Where a component stands in the table; kNoComponent for a name it lacks.
// (Indexes rather than pointers: GCC's sanitizer builds cannot compare
// pointers in a constant expression.)
inline constexpr std::size_t kNoComponent = kComponents.size();
constexpr std::size_t ComponentIndex(std::string_view name) {
  for (std::size_t i = 0; i < kComponents.size(); ++i) {
    if (kComponents[i].name == name) return i;
  }
  return kNoComponent;
}

// The component of that name, or none.
constexpr const Component* FindComponent(std::string_view name) {
  const std::size_t index = ComponentIndex(name);
  return index == kNoComponent ? nullptr : &kComponents[index];
}

// The place of a component in the table; a name not in it does not compile.
consteval std::size_t IndexOf(std::string_view name) {
  const std::size_t index = ComponentIndex(name);
  if (index == kNoComponent) throw "no component of that name in the layout";
  return index;
}

// Each parent is made before its children, so a child can be placed in it.
consteval bool ParentsComeFirst() {
  for (std::size_t i = 0; i < kComponents.size(); ++i) {
    const std::string_view parent = kComponents[i].parent;
    if (!parent.empty() && ComponentIndex(parent) >= i) return false;
  }
  return true;
}
static_assert(ParentsComeFirst(), "a component's parent must be listed before it");

}  // namespace byteloom::layout
