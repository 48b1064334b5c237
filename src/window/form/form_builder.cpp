#include "form/form_builder.h"

#include <QColor>

#include <stdexcept>

#include "help/hover_help.h"
#include "screen_reader/screen_reader_setup.h"
#include "layout/layout_strings.h"
#include "look/colours/readable_colour.h"

namespace byteloom {
namespace {

QColor ToColor(const layout::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Parents come before their children in the table, so a child's parent is made.
QWidget* ParentOf(QWidget& window, const BuiltComponents::Widgets& made,
                  const layout::Component& component) {
  // An empty parent name means the window itself. A parent listed after its child would still be
  // null here, and the child would become a window of its own.
  if (component.parent.empty()) return &window;
  return made[layout::ComponentIndex(component.parent)];
}

// Changes a copy of the palette and sets it back, so the widget's other colour roles keep their
// values.
void Fill(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

// Every component is made as the class that BuiltComponents hands it back as.
template <layout::Kind kind>
auto* Make(QWidget* parent) {
  return new typename WidgetFor<kind>::Type(parent);
}

QWidget* Create(const layout::Component& component, QWidget* parent) {
  const QString caption = FromUtf8(component.caption);
  switch (component.kind) {
    case layout::Kind::Label: {
      auto* label = Make<layout::Kind::Label>(parent);
      label->setText(caption);
      return label;
    }
    case layout::Kind::Link: {
      auto* link = Make<layout::Kind::Link>(parent);
      link->setText(caption);
      return link;
    }
    case layout::Kind::Indicator:
      return Make<layout::Kind::Indicator>(parent);
    case layout::Kind::Cell:
      return Make<layout::Kind::Cell>(parent);
    case layout::Kind::SpeedButton: {
      auto* button = Make<layout::Kind::SpeedButton>(parent);
      button->setText(caption);
      button->setAutoRaise(true);  // flat until the mouse is over it
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case layout::Kind::Edit: {
      auto* field = Make<layout::Kind::Edit>(parent);
      field->SetMaxInputLength(MaxLength(component.field.value()));
      return field;
    }
    case layout::Kind::Panel: {
      auto* panel = Make<layout::Kind::Panel>(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      panel->setLineWidth(1);
      panel->setAutoFillBackground(true);
      // The panel is filled through its Window role, so that role takes the Base colour, the
      // background of text fields.
      Fill(*panel, QPalette::Window, panel->palette().color(QPalette::Base));
      return panel;
    }
    case layout::Kind::Image: {
      auto* image = Make<layout::Kind::Image>(parent);
      image->SetPictures({FromUtf8(component.picture), FromUtf8(component.darkPicture)});
      return image;
    }
  }
  // The switch has no default, so a compiler can warn of a kind without a case; such a kind ends
  // here.
  throw std::logic_error("layout: unknown component kind");
}

}  // namespace

BuiltComponents BuildComponents(QWidget& window) {
  BuiltComponents::Widgets made{};
  for (std::size_t i = 0; i < layout::kComponents.size(); ++i) {
    const layout::Component& component = layout::kComponents[i];
    QWidget* widget = Create(component, ParentOf(window, made, component));
    made[i] = widget;
    widget->setObjectName(FromUtf8(component.name));
    widget->setGeometry(component.rect.left, component.rect.top, component.rect.width,
                        component.rect.height);
    // Labels are opaque: the panel's labels cover what lies under them.
    if (component.kind == layout::Kind::Label || component.kind == layout::Kind::Link ||
        component.kind == layout::Kind::Cell) {
      widget->setAutoFillBackground(true);
    }
    // The fill comes before the text colour, which is chosen to be readable against the Window
    // colour the widget has by then.
    if (component.fill != nullptr) Fill(*widget, QPalette::Window, ToColor(*component.fill));
    if (component.textColour != nullptr) {
      Fill(*widget, QPalette::WindowText,
           ReadableTextColour(ToColor(*component.textColour), widget->palette().color(QPalette::Window)));
    }
    // An explicit false keeps the component hidden when the window is later shown; the others
    // appear together with the window.
    widget->setVisible(component.visible);
  }
  DescribeComponents(made);
  SetHoverHelp(made);
  return BuiltComponents(made);
}

}  // namespace byteloom
