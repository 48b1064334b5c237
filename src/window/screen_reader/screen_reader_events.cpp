#include "screen_reader/screen_reader_events.h"

#include <QAccessible>
#include <QPointer>

#include <utility>

#include "line_field/line_field.h"
#include "screen_reader/shown_states.h"

namespace byteloom {
namespace {

QPointer<QWidget> focusToldFirst;
const QWidget* rewrittenQuietly = nullptr;
std::function<void(QAccessibleEvent&)> eventSink;

void Filter(QAccessibleEvent* event);

bool IsTextChange(const QAccessibleEvent& event) {
  return event.type() == QAccessible::TextUpdated || event.type() == QAccessible::TextInserted ||
         event.type() == QAccessible::TextRemoved;
}

void ToPlatform(QAccessibleEvent& event) {
  if (eventSink) {
    eventSink(event);
    return;
  }
  // TOOLKIT-MIMIC(measured on Qt 6.4): Qt hands events to the platform only
  // while no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(&event);
  QAccessible::installUpdateHandler(Filter);
}

bool IsHiddenSelection(const QAccessibleEvent& event) {
  if (event.type() != QAccessible::TextSelectionChanged) return false;
  const auto* field = qobject_cast<const LineField*>(event.object());
  return field != nullptr && !field->hasFocus();
}

// A field's description changes with its rejection mark alone, which the
// commit's announcement tells already: a reader that reads such a change out
// (Orca 48) would say the note twice, and the whole description again in the
// middle of the next edit, when the mark is cleared.
bool IsMarkChange(const QAccessibleEvent& event) {
  return event.type() == QAccessible::DescriptionChanged &&
         qobject_cast<const LineField*>(event.object()) != nullptr;
}

bool IsShownOrHidden(const QAccessibleEvent& event) {
  return event.type() == QAccessible::ObjectShow || event.type() == QAccessible::ObjectHide;
}

void Filter(QAccessibleEvent* event) {
  if (PassesOn(*event)) ToPlatform(*event);
  if (IsShownOrHidden(*event) && !eventSink) {
    if (QAccessibleInterface* changed = event->accessibleInterface()) TellShownStates(*changed);
  }
}

}  // namespace

bool PassesOn(const QAccessibleEvent& event) {
  if (event.type() == QAccessible::Focus && focusToldFirst != nullptr &&
      event.object() == focusToldFirst) {
    focusToldFirst = nullptr;  // told already
    return false;
  }
  if (rewrittenQuietly != nullptr && event.object() == rewrittenQuietly && IsTextChange(event)) {
    return false;
  }
  return !IsHiddenSelection(event) && !IsMarkChange(event);
}

void RewriteQuietly(QWidget& widget, const std::function<void()>& rewrite) {
  rewrittenQuietly = &widget;
  rewrite();
  rewrittenQuietly = nullptr;
}

void FilterScreenReaderEvents() { QAccessible::installUpdateHandler(Filter); }

void TellFocusFirst(QWidget& widget) {
  // TOOLKIT-MIMIC(measured on Qt 6.4): without a reader listening, Qt's own
  // focus event is not raised either.
  if (!QAccessible::isActive() && !eventSink) return;
  QAccessibleEvent focused(&widget, QAccessible::Focus);
  ToPlatform(focused);
  focusToldFirst = &widget;
}

void SetScreenReaderEventSink(std::function<void(QAccessibleEvent&)> sink) {
  eventSink = std::move(sink);
}

}  // namespace byteloom
