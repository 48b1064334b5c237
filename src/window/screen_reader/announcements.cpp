#include "screen_reader/announcements.h"

#include <QAccessible>

#include <utility>

#include "screen_reader/atspi_wire.h"

namespace byteloom {
namespace {

std::function<void(const Announcement&)> announcementSink;

// TOOLKIT-MIMIC(measured on Qt 6.4; 6.8 has its own branch): see atspi_wire.h.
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

}  // namespace byteloom
