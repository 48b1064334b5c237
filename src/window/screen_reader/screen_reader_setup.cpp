#include "screen_reader/screen_reader_setup.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "accessible/accessible_field.h"
#include "accessible/accessible_widgets.h"
#include "spoken/spoken_texts.h"
#include "widgets/cell_label.h"
#include "widgets/direction_label.h"
#include "line_field/line_field.h"
#include "widgets/link_label.h"
#include "screen_reader/screen_reader_events.h"

namespace byteloom {
namespace {

// Pressing a cell raises the same signals as clicking it, so the window's
// cell handlers run as they do for the mouse.
QAccessibleInterface* CellInterface(CellLabel* cell) {
  using spoken::Heard;
  return new SpokenButton(
      cell, {{QAccessibleActionInterface::pressAction(), Heard(spoken::kSelectGroupDescription),
              [cell] { emit cell->Click(cell); }},
             {Heard(spoken::kSelectHalfAction), Heard(spoken::kSelectHalfDescription),
              [cell] { emit cell->DblClick(cell); }}});
}

QAccessibleInterface* ToolButtonInterface(QToolButton* button) {
  return new SpokenButton(
      button, {{QAccessibleActionInterface::pressAction(), {}, [button] { button->click(); }}});
}

QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(CellLabel::staticMetaObject.className())) {
    return CellInterface(static_cast<CellLabel*>(object));
  }
  if (className == QLatin1String(LineField::staticMetaObject.className())) {
    return new AccessibleField(static_cast<LineField*>(object));
  }
  if (className == QLatin1String(DirectionLabel::staticMetaObject.className())) {
    return new SpokenWidget(static_cast<DirectionLabel*>(object), QAccessible::StaticText);
  }
  // The web address opens nothing: it is heard as text, described as a web address.
  if (className == QLatin1String(LinkLabel::staticMetaObject.className())) {
    return new SpokenWidget(static_cast<LinkLabel*>(object), QAccessible::StaticText);
  }
  // TOOLKIT-MIMIC(measured on Qt 6.4): the roles Qt's own interfaces give a
  // plain widget and a frame.
  // A window of the plain widget class: Qt would call it a filler, not a window.
  if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow()) {
    return new SpokenWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  // The rest are Qt's own classes: only the components the table speaks for get ours.
  const spoken::SpokenText* text = SpokenTextOf(*object);
  if (text == nullptr) return nullptr;
  if (className == QLatin1String("QToolButton")) {
    return ToolButtonInterface(static_cast<QToolButton*>(object));
  }
  // The contact panel, a plain frame, is heard as a group (Qt would call it a
  // frame, as it does a window).
  if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject) {
    return new SpokenWidget(static_cast<QFrame*>(object), QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(MakeInterface);
  FilterScreenReaderEvents();
}

void DescribeComponents(std::span<QWidget* const> components) {
  for (const spoken::SpokenText& text : spoken::kSpokenTexts) {
    // Every name is in the layout: the spoken table checks so while compiling.
    QWidget* widget = components[layout::ComponentIndex(text.component)];
    widget->setAccessibleName(spoken::Heard(text.name));
    widget->setAccessibleDescription(spoken::Heard(text.description));
    // TOOLKIT-MIMIC(measured on Qt 6.4): when Qt makes a widget's interface.
    // Qt made the interface of a captioned label or button as the caption was
    // set, before the builder named the component; dropping it lets the next
    // query make one that knows the component.
    if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(widget)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    }
  }
}

}  // namespace byteloom
