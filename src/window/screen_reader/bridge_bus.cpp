#include "screen_reader/bridge_bus.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>

namespace byteloom {
namespace {

// The names Qt's bridge gives its connection to the accessibility bus and the
// objects it serves there.
constexpr char kBusConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";

}  // namespace

QString BusPath(QAccessibleInterface& accessible) {
  return QLatin1String(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(&accessible));
}

void SendOnAccessibilityBus(const QDBusMessage& signal) {
  const QDBusConnection bus{QString::fromLatin1(kBusConnection)};
  if (bus.isConnected()) bus.send(signal);
}

}  // namespace byteloom
