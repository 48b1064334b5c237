// Creates the window's components from the layout table, in the table's order,
// and hands them back typed by their kind.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "widgets/cell_label.h"
#include "widgets/direction_label.h"
#include "layout/form_layout.h"
#include "line_field/line_field.h"
#include "widgets/link_label.h"
#include "widgets/picture_label.h"

namespace byteloom {

// The widget class made for each kind of component.
template <layout::Kind kind> struct WidgetFor;
template <> struct WidgetFor<layout::Kind::Label> { using Type = QLabel; };
template <> struct WidgetFor<layout::Kind::Link> { using Type = LinkLabel; };
template <> struct WidgetFor<layout::Kind::Indicator> { using Type = DirectionLabel; };
template <> struct WidgetFor<layout::Kind::Cell> { using Type = CellLabel; };
template <> struct WidgetFor<layout::Kind::SpeedButton> { using Type = QToolButton; };
template <> struct WidgetFor<layout::Kind::Edit> { using Type = LineField; };
template <> struct WidgetFor<layout::Kind::Panel> { using Type = QFrame; };
template <> struct WidgetFor<layout::Kind::Image> { using Type = PictureLabel; };

// A component's name as a template argument, so that it is looked up in the
// layout table while compiling.
template <std::size_t size>
struct ComponentName {
  consteval ComponentName(const char (&name)[size]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i < size; ++i) chars[i] = name[i];
  }
  constexpr std::string_view View() const { return {chars, size - 1}; }
  char chars[size];
};

class BuiltComponents {
 public:
  using Widgets = std::array<QWidget*, layout::kComponents.size()>;
  explicit BuiltComponents(const Widgets& widgets) : widgets_(widgets) {}

  // The component at that place in the layout table.
  QWidget* At(std::size_t index) const { return widgets_[index]; }
  // All of them, in the layout table's order.
  std::span<QWidget* const> All() const { return widgets_; }

  // The component of that name as the class its kind makes; a misspelt name
  // does not compile.
  template <ComponentName name>
  auto* Get() const {
    constexpr std::size_t index = layout::IndexOf(name.View());
    using Widget = typename WidgetFor<layout::kComponents[index].kind>::Type;
    return static_cast<Widget*>(widgets_[index]);
  }

 private:
  Widgets widgets_;
};

BuiltComponents BuildComponents(QWidget& window);

}  // namespace byteloom
