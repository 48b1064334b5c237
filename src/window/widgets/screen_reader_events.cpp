#include "widgets/screen_reader_events.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QVariantMap>

#include <utility>

#include "widgets/line_field.h"

namespace byteloom {
namespace {

// The names Qt's bridge gives its connection to the accessibility bus and the
// objects it serves there.
constexpr char kBusConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";

QPointer<QWidget> focusToldFirst;
std::function<void(QAccessibleEvent&)> eventSink;
std::function<void(const QDBusMessage&)> announcementSink;

void Filter(QAccessibleEvent* event);

void ToPlatform(QAccessibleEvent& event) {
  if (eventSink) {
    eventSink(event);
    return;
  }
  // Qt hands events to the platform only while no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(&event);
  QAccessible::installUpdateHandler(Filter);
}

bool IsHiddenSelection(const QAccessibleEvent& event) {
  if (event.type() != QAccessible::TextSelectionChanged) return false;
  const auto* field = qobject_cast<const LineField*>(event.object());
  return field != nullptr && !field->hasFocus();
}

void Filter(QAccessibleEvent* event) {
  if (PassesOn(*event)) ToPlatform(*event);
}

}  // namespace

bool PassesOn(const QAccessibleEvent& event) {
  if (event.type() == QAccessible::Focus && focusToldFirst != nullptr &&
      event.object() == focusToldFirst) {
    focusToldFirst = nullptr;  // told already
    return false;
  }
  return !IsHiddenSelection(event);
}

void FilterScreenReaderEvents() { QAccessible::installUpdateHandler(Filter); }

void TellFocusFirst(QWidget& widget) {
  // Without a reader listening, Qt's own focus event is not raised either.
  if (!QAccessible::isActive() && !eventSink) return;
  QAccessibleEvent focused(&widget, QAccessible::Focus);
  ToPlatform(focused);
  focusToldFirst = &widget;
}

void Announce(QWidget& source, const QString& message) {
  if (!QAccessible::isActive() && !announcementSink) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&source);
  if (accessible == nullptr) return;
  const QString path =
      QLatin1String(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
  QDBusMessage signal = QDBusMessage::createSignal(
      path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  signal.setArguments({QStringLiteral("accessible-description"), 0, 0,
                       QVariant::fromValue(QDBusVariant(message)), QVariantMap()});
  if (announcementSink) {
    announcementSink(signal);
    return;
  }
  const QDBusConnection bus{QString::fromLatin1(kBusConnection)};
  if (bus.isConnected()) bus.send(signal);
}

void SetScreenReaderEventSink(std::function<void(QAccessibleEvent&)> sink) {
  eventSink = std::move(sink);
}

void SetAnnouncementSink(std::function<void(const QDBusMessage&)> sink) {
  announcementSink = std::move(sink);
}

}  // namespace byteloom
