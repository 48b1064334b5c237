// What the window's accessibility events tell a screen reader, beyond what
// Qt sends by itself:
// - a field that gains the focus says so before its caret moves and its text
//   is selected, and Qt's own later word of that focus is dropped: a reader
//   that hears of the caret or of the same focus twice presents the selection
//   first, or the field not at all;
// - the selection of a field without the focus, which the field does not
//   show, is not told either: a commit that rewrites the other fields would
//   otherwise be heard as the user's own selection being lost;
// - nor is a field's description changing with its rejection mark: the
//   commit's announcement says it once;
// - nor is the text a commit writes into the focused field: the selection of
//   that text, which follows at once, reads it, and a reader that heard both
//   said the value twice;
// - a widget shown or hidden tells the states of all it holds again
//   (shown_states.h says why).
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleEvent;

namespace byteloom {

// Puts the filter between the widgets and the platform's bridge. Call once
// the application object exists.
void FilterScreenReaderEvents();

// Whether an event that Qt raised goes on to the screen readers: not the
// focus of a widget whose focus was told first (once), nor the selection of
// a field without the focus, nor a field's description change, nor the text
// of a quiet rewrite.
bool PassesOn(const QAccessibleEvent& event);

// Runs `rewrite`, whose changes of the widget's text are not told.
void RewriteQuietly(QWidget& widget, const std::function<void()>& rewrite);

// Tells of the widget's focus now, ahead of whatever its focus handler does.
void TellFocusFirst(QWidget& widget);

// Where the filtered events go: by default the platform's bridge. Tests put
// their own recorder here; an empty function restores the default.
void SetScreenReaderEventSink(std::function<void(QAccessibleEvent&)> sink);

}  // namespace byteloom
