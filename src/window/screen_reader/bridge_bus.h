// The accessibility bus as Qt's bridge to it serves the window: the paths of
// the objects it serves there and its own connection to the bus, for the few
// signals the window sends beside the bridge's (its announcements before Qt
// 6.8, the states of what it shows and hides). Qt has no public way to send
// them.
#pragma once

#include <QString>

class QAccessibleInterface;
class QDBusMessage;

namespace byteloom {

// The object path under which the bridge serves `accessible`.
QString BusPath(QAccessibleInterface& accessible);

// Sends `signal` on the bridge's connection; nothing happens while the bridge
// has none (no screen reader, or the offscreen platform).
void SendOnAccessibilityBus(const QDBusMessage& signal);

}  // namespace byteloom
