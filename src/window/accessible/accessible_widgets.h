// The accessible interfaces of the components that Qt's own describe too
// little: the group cells (heard as buttons with two actions), the tool
// buttons and the indicator (whose names follow their captions), and the web
// address (heard as text).
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "spoken/spoken_texts.h"

namespace byteloom {

// The spoken table's row for a component, found by its object name.
const spoken::SpokenText* SpokenTextOf(const QObject& component);

// The name a screen reader hears for a component: the name set on it, else the
// one the spoken table gives for its caption, else the caption itself.
QString SpokenName(const QWidget& widget);

// A widget heard with the given role under its spoken name.
class SpokenWidget : public QAccessibleWidget {
 public:
  SpokenWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  QString text(QAccessible::Text kind) const override;
};

struct AccessibleAction {
  QString name;
  QString description;  // empty: the widget's own description
  std::function<void()> run;
};

// A widget heard as a button whose actions run what the mouse would run.
// It takes no focus that the widget does not take itself.
class SpokenButton : public SpokenWidget {
 public:
  SpokenButton(QWidget* widget, std::vector<AccessibleAction> actions)
      : SpokenWidget(widget, QAccessible::Button), actions_(std::move(actions)) {}

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const AccessibleAction* Find(const QString& name) const;

  std::vector<AccessibleAction> actions_;
};

}  // namespace byteloom
