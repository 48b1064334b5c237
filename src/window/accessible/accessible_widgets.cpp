#include "accessible/accessible_widgets.h"

#include <QAbstractButton>
#include <QLabel>

#include <string_view>

#include "widgets/direction_label.h"

namespace byteloom {
namespace {

std::string_view View(const QByteArray& utf8) {
  return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

QString CaptionOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (widget.isWindow()) return widget.windowTitle();
  return {};
}

}  // namespace

const spoken::SpokenText* SpokenTextOf(const QObject& component) {
  return spoken::Find(View(component.objectName().toUtf8()));
}

QString SpokenName(const QWidget& widget) {
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
  if (const auto* indicator = qobject_cast<const DirectionLabel*>(&widget)) {
    return spoken::Heard(spoken::LastTypedName(indicator->Shown()));
  }
  const QString caption = CaptionOf(widget);
  if (const spoken::SpokenText* text = SpokenTextOf(widget)) {
    const std::string_view name = spoken::NameFor(*text, View(caption.toUtf8()));
    // A component the table names by caption has no name for any other caption.
    if (!name.empty() || !text->byCaption.empty()) return spoken::Heard(name);
  }
  return caption;
}

QString SpokenWidget::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return SpokenName(*widget());
  return QAccessibleWidget::text(kind);
}

const AccessibleAction* SpokenButton::Find(const QString& name) const {
  for (const AccessibleAction& action : actions_) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

QStringList SpokenButton::actionNames() const {
  QStringList names;
  for (const AccessibleAction& action : actions_) names << action.name;
  return names;
}

QString SpokenButton::localizedActionDescription(const QString& name) const {
  const AccessibleAction* action = Find(name);
  if (action == nullptr) return {};
  // An action without a description of its own does what the button is described as doing.
  return action->description.isEmpty() ? widget()->accessibleDescription() : action->description;
}

void SpokenButton::doAction(const QString& name) {
  // A hidden or disabled widget ignores the mouse, and so its actions.
  if (!widget()->isVisible() || !widget()->isEnabled()) return;
  if (const AccessibleAction* action = Find(name)) action->run();
}

}  // namespace byteloom
