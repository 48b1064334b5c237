#include "toolkit_messages.h"

#include <cstring>

namespace byteloom {
namespace {

QtMessageHandler toolkitHandler = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsDroppedToolkitMessage(type, context.category, message)) return;
  toolkitHandler(type, context, message);
}

}  // namespace

// TOOLKIT-MIMIC(measured on Qt 6.4; the locale warning is 6.8's): the categories and
// texts of the toolkit's warnings.
bool IsDroppedToolkitMessage(QtMsgType type, const char* category, const QString& message) {
  if (type != QtWarningMsg) return false;
  const bool defaultCategory = category == nullptr || std::strcmp(category, "default") == 0;
  if (defaultCategory) {
    return message.startsWith(QLatin1String("Detected locale \"")) &&
           message.contains(QLatin1String("which is not UTF-8"));
  }
  return std::strcmp(category, "qt.accessibility.atspi") == 0 &&
         (message.startsWith(QLatin1String("Could not find accessible on path")) ||
          message.startsWith(QLatin1String("Subscription string not handled")));
}

// Qt hands back its default handler when none was installed before.
void DropToolkitNoise() { toolkitHandler = qInstallMessageHandler(Filter); }

}  // namespace byteloom
