// What a screen reader is told when a widget is shown or hidden. Qt's bridge
// says only that the widget itself is "showing" or not; a reader keeps every
// other state it has once read, so a widget first read while hidden stays
// "not visible" to it after it shows, and the widgets inside a shown or
// hidden panel keep their old states too. Orca's flat review skips whatever
// is not both showing and visible: the contact panel after an unfold, its
// button after the fold. So with each widget shown or hidden, both states of
// it and of everything inside it are told again.
#pragma once

#include <QString>

#include <vector>

class QAccessibleInterface;

namespace byteloom {

struct ShownState {
  QAccessibleInterface* accessible;
  QString state;  // kShowingState or kVisibleState (atspi_wire.h)
  bool on;
};

// The states to tell after `changed` was shown or hidden: for it and each
// object inside it, whether it is showing and visible now.
std::vector<ShownState> ShownStatesAfterChange(QAccessibleInterface& changed);

// Tells the screen readers ShownStatesAfterChange(changed).
void TellShownStates(QAccessibleInterface& changed);

}  // namespace byteloom
