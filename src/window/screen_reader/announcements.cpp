#include "screen_reader/announcements.h"

#include <QAccessible>

#include <utility>

#if !BYTELOOM_ANNOUNCEMENT_EVENTS
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

#include "screen_reader/bridge_bus.h"
#endif

namespace byteloom {
namespace {

std::function<void(const Announcement&)> announcementSink;

#if BYTELOOM_ANNOUNCEMENT_EVENTS

void ToReaders(QWidget& source, const QString& message, Urgency urgency) {
  QAccessibleAnnouncementEvent event(&source, message);
  event.setPoliteness(urgency == Urgency::Assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                                    : QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
}

#else

void ToReaders(QWidget& source, const QString& message, Urgency /*no such choice here*/) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&source);
  if (accessible != nullptr) SendOnAccessibilityBus(DescriptionChangeSignal(*accessible, message));
}

#endif

}  // namespace

void Announce(QWidget& source, const QString& message, Urgency urgency) {
  if (announcementSink) {
    announcementSink({&source, message, urgency});
    return;
  }
  if (QAccessible::isActive()) ToReaders(source, message, urgency);
}

void SetAnnouncementSink(std::function<void(const Announcement&)> sink) {
  announcementSink = std::move(sink);
}

#if !BYTELOOM_ANNOUNCEMENT_EVENTS
QDBusMessage DescriptionChangeSignal(QAccessibleInterface& accessible, const QString& message) {
  QDBusMessage signal = QDBusMessage::createSignal(
      BusPath(accessible), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  signal.setArguments({QStringLiteral("accessible-description"), 0, 0,
                       QVariant::fromValue(QDBusVariant(message)), QVariantMap()});
  return signal;
}
#endif

}  // namespace byteloom
