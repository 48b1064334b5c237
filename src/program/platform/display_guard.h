// The toolkit ends the program with an abort and a plug-in trace when it
// cannot reach the display it was pointed at (DISPLAY naming no X server, a
// Wayland socket that is not there, an unknown QT_QPA_PLATFORM). While the
// application object connects, this guard holds the toolkit's messages back;
// on such a failure it says plainly which display was tried and exits 1.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace byteloom {

// True when none of the variables that point the toolkit at a display is set.
bool NoDisplayNamed();

class DisplayGuard {
 public:
  DisplayGuard();
  // Hands the held messages of a successful start to the usual handler.
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;

 private:
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message);

  struct HeldMessage {
    QtMsgType type;
    QByteArray category;  // null for a message without one
    QString text;
  };
  static std::vector<HeldMessage> held_;
  QtMessageHandler previous_;
};

}  // namespace byteloom
