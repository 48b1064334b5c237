#include "platform/client_buffers.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstring>

#include "platform/wayland_frames.h"

namespace byteloom {
namespace {

constexpr char kVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

QtMessageHandler passOn = nullptr;

// TOOLKIT-MIMIC(measured on Qt 6.4): the Wayland plug-in's category and words for these notes.
// The plug-in reports "none" as an integration it failed to load, and lists
// the ones it has; both say only that the choice took effect.
void DropClientBufferNotes(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtWarningMsg && context.category != nullptr &&
      std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
      message.contains(QLatin1String("client buffer integration"))) {
    return;
  }
  passOn(type, context, message);
}

// TOOLKIT-MIMIC(measured on Qt 6.4): the toolkit's own choice of a platform.
// Where the toolkit will open its window on Wayland: asked for, or in a
// Wayland session that does not ask for X11.
bool WillRunOnWayland() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) return platform.startsWith("wayland");
  return qgetenv("XDG_SESSION_TYPE") == "wayland" && qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

void LeaveOutClientBuffers() {
  if (qEnvironmentVariableIsSet(kVariable) || !WillRunOnWayland() || !CompositorDrawsFrames()) {
    return;
  }
  qputenv(kVariable, QByteArrayLiteral("none"));
  passOn = qInstallMessageHandler(&DropClientBufferNotes);
}

}  // namespace byteloom
