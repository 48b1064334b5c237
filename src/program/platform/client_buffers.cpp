#include "platform/client_buffers.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/wayland_frames.h"
#include "toolkit_messages.h"

namespace byteloom {
namespace {

constexpr char kVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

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
  NoteToolkitChoice(ToolkitChoice::ClientBuffersLeftOut);
}

}  // namespace byteloom
