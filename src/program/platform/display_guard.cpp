#include "platform/display_guard.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "application/user_language.h"
#include "toolkit_messages.h"

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): the variables the toolkit finds its display by.
// In the order the toolkit gives them weight.
constexpr const char* kDisplayVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

// "QT_QPA_PLATFORM="nonsense", DISPLAY=":0"": the variables that are set.
QByteArray NamedDisplays() {
  QByteArray named;
  for (const char* variable : kDisplayVariables) {
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty()) continue;
    if (!named.isEmpty()) named += ", ";
    named += variable + QByteArray("=\"") + value + '"';
  }
  return named;
}

// TOOLKIT-MIMIC(measured on Qt 6.4): the toolkit ends a start without a
// display with a fatal message.
// The toolkit's fatal message while connecting: the display it was pointed at
// could not be reached.
[[noreturn]] void SayNoDisplay() {
  const QString said = InUserLanguage(
      "CommandLine", QT_TRANSLATE_NOOP("CommandLine",
                                       "byteloom: no graphical display could be reached (tried "
                                       "%1).\nStart Byteloom from a desktop session, or under "
                                       "Xvfb.\n"));
  std::fputs(said.arg(QString::fromLocal8Bit(NamedDisplays())).toLocal8Bit().constData(), stderr);
  // Ends here, inside the toolkit's start: nothing of it is left to tidy up.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

bool NoDisplayNamed() { return NamedDisplays().isEmpty(); }

DisplayGuard::DisplayGuard() { HoldToolkitMessages(&SayNoDisplay); }

DisplayGuard::~DisplayGuard() { ReleaseToolkitMessages(); }

}  // namespace byteloom
