#include "platform/display_guard.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

#include "application/user_language.h"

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

}  // namespace

std::vector<DisplayGuard::HeldMessage> DisplayGuard::held_;

bool NoDisplayNamed() { return NamedDisplays().isEmpty(); }

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(&DisplayGuard::Hold)) {}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previous_);
  for (const HeldMessage& message : held_) {
    // A message without a category goes on without one: an empty name would
    // still be printed, as ": " in front of the text.
    const QMessageLogContext context(
        nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held_.clear();
}

// TOOLKIT-MIMIC(measured on Qt 6.4): the toolkit ends a start without a
// display with a fatal message.
void DisplayGuard::Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    held_.push_back({type, QByteArray(context.category), message});
    return;
  }
  const QString said = InUserLanguage(
      "CommandLine", QT_TRANSLATE_NOOP("CommandLine",
                                       "byteloom: no graphical display could be reached (tried "
                                       "%1).\nStart Byteloom from a desktop session, or under "
                                       "Xvfb.\n"));
  std::fputs(said.arg(QString::fromLocal8Bit(NamedDisplays())).toLocal8Bit().constData(), stderr);
  // Ends here, inside the toolkit's start: nothing of it is left to tidy up.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace byteloom
