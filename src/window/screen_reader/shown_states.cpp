#include "screen_reader/shown_states.h"

#include <QAccessible>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

#include "screen_reader/bridge_bus.h"

namespace byteloom {
namespace {

void AddStates(QAccessibleInterface& accessible, std::vector<ShownState>& states) {
  // The bridge reports an object that is not invisible as both showing and visible.
  const bool shown = !accessible.state().invisible;
  states.push_back({&accessible, QStringLiteral("showing"), shown});
  states.push_back({&accessible, QStringLiteral("visible"), shown});
  for (int index = 0; index < accessible.childCount(); ++index) {
    if (QAccessibleInterface* child = accessible.child(index)) AddStates(*child, states);
  }
}

}  // namespace

std::vector<ShownState> ShownStatesAfterChange(QAccessibleInterface& changed) {
  std::vector<ShownState> states;
  AddStates(changed, states);
  return states;
}

QDBusMessage StateChangeSignal(const ShownState& state) {
  const QString path = BusPath(*state.accessible);
  QDBusMessage signal = QDBusMessage::createSignal(
      path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
  // The arguments the bridge sends with its own state changes.
  signal.setArguments({state.state, state.on ? 1 : 0, 0,
                       QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusObjectPath(path)))),
                       QVariantMap()});
  return signal;
}

void TellShownStates(QAccessibleInterface& changed) {
  for (const ShownState& state : ShownStatesAfterChange(changed)) {
    SendOnAccessibilityBus(StateChangeSignal(state));
  }
}

}  // namespace byteloom
