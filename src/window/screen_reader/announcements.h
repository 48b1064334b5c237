// A short message (a commit's result) that screen readers speak once for a
// field, every time it is sent, the same text twice as well. How it reaches
// them depends on the Qt the program is built with (BYTELOOM_ANNOUNCEMENT_EVENTS
// in atspi_wire.h), and is chosen here alone:
// - Qt 6.8 and later send an announcement event of their own (AT-SPI
//   object:announcement), which readers speak whatever they said before;
// - before, Qt has no such event, and the message goes out as a change of the
//   field's description whose data is the message itself, the form Orca 43
//   speaks (Qt's own description change carries the object instead).
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace byteloom {

// How a reader fits a message in with what it is saying: a result after it,
// a rejection at once.
enum class Urgency { Polite, Assertive };

struct Announcement {
  QObject* source;
  QString message;
  Urgency urgency;
};

// Has screen readers speak `message` for `source` once.
void Announce(QWidget& source, const QString& message, Urgency urgency);

// Where announcements go: by default the screen readers. Tests put their own
// recorder here; an empty function restores the default.
void SetAnnouncementSink(std::function<void(const Announcement&)> sink);

}  // namespace byteloom
