// What the window's accessibility events tell a screen reader, beyond what
// Qt sends by itself:
// - a field that gains the focus says so before its caret moves and its text
//   is selected, and Qt's own later word of that focus is dropped: a reader
//   that hears of the caret or of the same focus twice presents the selection
//   first, or the field not at all;
// - the selection of a field without the focus, which the field does not
//   show, is not told either: a commit that rewrites the other fields would
//   otherwise be heard as the user's own selection being lost;
// - a short message (a commit's result) reaches the reader as a change of the
//   field's description whose data is the message itself, the form that
//   readers speak; Qt's own description change carries the object instead.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleEvent;
class QDBusMessage;

namespace byteloom {

// Puts the filter between the widgets and the platform's bridge. Call once
// the application object exists.
void FilterScreenReaderEvents();

// Whether an event that Qt raised goes on to the screen readers: not the
// focus of a widget whose focus was told first (once), nor the selection of
// a field without the focus.
bool PassesOn(const QAccessibleEvent& event);

// Tells of the widget's focus now, ahead of whatever its focus handler does.
void TellFocusFirst(QWidget& widget);

// Has screen readers speak `message` for `source` once.
void Announce(QWidget& source, const QString& message);

// Where the filtered events and the announcements go: by default the
// platform's bridge and the accessibility bus. Tests put their own recorders
// here; an empty function restores the default.
void SetScreenReaderEventSink(std::function<void(QAccessibleEvent&)> sink);
void SetAnnouncementSink(std::function<void(const QDBusMessage&)> sink);

}  // namespace byteloom
