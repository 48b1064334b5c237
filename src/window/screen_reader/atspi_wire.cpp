#include "screen_reader/atspi_wire.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): the name Qt's bridge gives its
// connection to the accessibility bus, and the prefix of the paths it serves
// its objects under.
constexpr char kBusConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";

// The interface of the object events a reader listens to.
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";
constexpr char kStateChanged[] = "StateChanged";
#if !BYTELOOM_ANNOUNCEMENT_EVENTS
constexpr char kPropertyChange[] = "PropertyChange";
constexpr char kDescriptionProperty[] = "accessible-description";
#endif

// The object path under which the bridge serves `accessible`.
QString BusPath(QAccessibleInterface& accessible) {
  return QLatin1String(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(&accessible));
}

// Every object event is (s i i v a{sv}): what changed, two numbers, the data,
// and no further properties.
QDBusMessage ObjectEvent(const QString& path, const char* member, const QString& kind, int first,
                         const QVariant& data) {
  QDBusMessage signal = QDBusMessage::createSignal(path, QLatin1String(kObjectEvents),
                                                   QLatin1String(member));
  signal.setArguments({kind, first, 0, QVariant::fromValue(QDBusVariant(data)), QVariantMap()});
  return signal;
}

}  // namespace

#if !BYTELOOM_ANNOUNCEMENT_EVENTS
QDBusMessage DescriptionChangeSignal(QAccessibleInterface& accessible, const QString& message) {
  return ObjectEvent(BusPath(accessible), kPropertyChange, QLatin1String(kDescriptionProperty), 0,
                     message);
}
#endif

// TOOLKIT-MIMIC(measured on Qt 6.4): the arguments the bridge sends with its
// own state changes, the object's path as the data.
QDBusMessage StateChangeSignal(QAccessibleInterface& accessible, const QString& state, bool on) {
  const QString path = BusPath(accessible);
  return ObjectEvent(path, kStateChanged, state, on ? 1 : 0,
                     QVariant::fromValue(QDBusObjectPath(path)));
}

void SendOnAccessibilityBus(const QDBusMessage& signal) {
  const QDBusConnection bus{QString::fromLatin1(kBusConnection)};
  if (bus.isConnected()) bus.send(signal);
}

}  // namespace byteloom
