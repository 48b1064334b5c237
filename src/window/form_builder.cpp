/*
 * Turns rows of the layout table into Qt widgets under the given window. BuildComponents takes the
 * rows in order: ParentOf finds the container, Create makes the widget for the row's kind, and the
 * shared settings follow. The object name links the rows, since a later row finds its parent by
 * it. A row that cannot be placed or made ends the build with std::logic_error.
 */
#include "form_builder.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "accessibility.h"
#include "cell_label.h"
#include "direction_label.h"
#include "fonts.h"
#include "form_layout.h"
#include "layout_text.h"
#include "line_field.h"
#include "picture_sizes.h"
#include "readable_colour.h"

namespace byteloom {
namespace {

QColor ToColor(const layout::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Searches all levels below the window by object name, so it finds only widgets that
// BuildComponents has already named.
QWidget* ParentOf(QWidget& window, const layout::Component& component) {
  if (component.parent.empty()) return &window;
  auto* parent = window.findChild<QWidget*>(FromUtf8(component.parent));
  if (parent == nullptr) throw std::logic_error("layout: parent listed after its child");
  return parent;
}

// Setting the role without a group covers active, inactive and disabled alike, so the colour stays
// when the window loses the focus.
void Fill(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

// The cast matters where char is signed: the first byte of "复制", 0xE5, would be -27 and pass as
// ASCII. Empty text counts as ASCII.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Chinese captions are drawn unhinted: before hinting its first CJK glyph,
// FreeType's auto-hinter reads dozens of reference glyphs from all over the
// 20 MB Song font, about 2.5 MB more memory at every start.
QFont CaptionFont(const layout::Component& component) {
  QFont font = FontFor(component.font);
  if (!IsAscii(component.caption)) font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The parent given to each constructor owns the new widget, so the caller must not delete it.
QWidget* Create(const layout::Component& component, QWidget* parent) {
  const QString caption = FromUtf8(component.caption);
  switch (component.kind) {
    case layout::Kind::Label:
      return new QLabel(caption, parent);
    case layout::Kind::Indicator:
      return new DirectionLabel(parent);
    case layout::Kind::Cell:
      return new CellLabel(parent);
    case layout::Kind::SpeedButton: {
      auto* button = new QToolButton(parent);
      button->setText(caption);
      button->setAutoRaise(true);  // flat until the mouse is over it
      // A click leaves the focus in the entry field, whose selection shows only while it has it.
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case layout::Kind::Edit: {
      auto* field = new LineField(parent);
      field->setMaxInputLength(component.maxLength);
      return field;
    }
    case layout::Kind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      panel->setLineWidth(1);
      // The sunken frame paints only the border; without this the Base colour set below would not
      // fill the inside.
      panel->setAutoFillBackground(true);
      Fill(*panel, QPalette::Window, panel->palette().color(QPalette::Base));
      return panel;
    }
    case layout::Kind::Image: {
      auto* image = new QLabel(parent);
      image->setPixmap(LoadSharpPicture(FromUtf8(component.picture), image->devicePixelRatioF()));
      return image;
    }
  }
  throw std::logic_error("layout: unknown component kind");
}

}  // namespace

void BuildComponents(QWidget& window) {
  for (const layout::Component& component : layout::kComponents) {
    QWidget* widget = Create(component, ParentOf(window, component));
    widget->setObjectName(FromUtf8(component.name));
    if (component.kind != layout::Kind::Indicator) widget->setFont(CaptionFont(component));
    // Places are relative to the parent: imgMain at (1, 17) in pnlMain at (8, 144) lands at (9,
    // 161) in the window.
    widget->setGeometry(component.rect.left, component.rect.top, component.rect.width,
                        component.rect.height);
    // Labels are opaque: the panel's labels cover what lies under them.
    if (component.kind == layout::Kind::Label || component.kind == layout::Kind::Cell) {
      widget->setAutoFillBackground(true);
    }
    // Must come before the text colour, which is fitted to the Window colour read back from this
    // palette.
    if (component.fill != nullptr) Fill(*widget, QPalette::Window, ToColor(*component.fill));
    if (component.textColour != nullptr) {
      Fill(*widget, QPalette::WindowText,
           ReadableTextColour(ToColor(*component.textColour), widget->palette().color(QPalette::Window)));
    }
    // An explicit hide outlasts the window's own show, so btnAbout, not visible in the table,
    // stays hidden until something shows it.
    widget->setVisible(component.visible);
  }
  DescribeComponents(window);
}

}  // namespace byteloom
