// The accessibility bus as Qt's AT-SPI bridge speaks it for the window, for
// the few signals the window sends beside the bridge's own (its announcements
// before Qt 6.8, the states of what it shows and hides), which Qt has no
// public way to send: the bridge's connection, the paths of the objects it
// serves, and each signal's interface, member and arguments. Every such name
// of the bus is written here and nowhere else.
#pragma once

#include <QDBusMessage>
#include <QString>
#include <QtGlobal>

// TOOLKIT-MIMIC(measured on Qt 6.4; 6.8 has its own branch): from Qt 6.8 on
// the toolkit has an announcement event, which its bridge sends as
// object:announcement; before, an announcement goes out as the description
// change that DescriptionChangeSignal builds.
#define BYTELOOM_ANNOUNCEMENT_EVENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

class QAccessibleInterface;

namespace byteloom {

// The names of the two states a shown or hidden object tells again.
inline constexpr char kShowingState[] = "showing";
inline constexpr char kVisibleState[] = "visible";

#if !BYTELOOM_ANNOUNCEMENT_EVENTS
// The signal that carries `message` for `accessible`: a change of its
// description whose data is the message itself.
QDBusMessage DescriptionChangeSignal(QAccessibleInterface& accessible, const QString& message);
#endif

// The signal that tells whether `accessible` is in `state` (kShowingState, ...).
QDBusMessage StateChangeSignal(QAccessibleInterface& accessible, const QString& state, bool on);

// Sends `signal` on the bridge's connection; nothing happens while the bridge
// has none (no screen reader, or the offscreen platform).
void SendOnAccessibilityBus(const QDBusMessage& signal);

}  // namespace byteloom
