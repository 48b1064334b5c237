#include "screen_reader/shown_states.h"

#include <QAccessible>

#include "screen_reader/atspi_wire.h"

namespace byteloom {
namespace {

void AddStates(QAccessibleInterface& accessible, std::vector<ShownState>& states) {
  // TOOLKIT-MIMIC(measured on Qt 6.4): the bridge reports an object that is
  // not invisible as both showing and visible.
  const bool shown = !accessible.state().invisible;
  states.push_back({&accessible, QLatin1String(kShowingState), shown});
  states.push_back({&accessible, QLatin1String(kVisibleState), shown});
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

void TellShownStates(QAccessibleInterface& changed) {
  for (const ShownState& state : ShownStatesAfterChange(changed)) {
    SendOnAccessibilityBus(StateChangeSignal(*state.accessible, state.state, state.on));
  }
}

}  // namespace byteloom
