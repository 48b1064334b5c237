#include "toolkit_messages.h"

#include <QByteArray>
#include <QLatin1String>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4; the locale warning is 6.8's): the categories and
// texts of the toolkit's warnings.
// A warning that is dropped: its category ("default" also for a message
// without one), how its text starts and what it contains (empty: anything),
// and the choice of ours it reports, when it is one.
struct DroppedWarning {
  std::string_view category;
  std::string_view begins;
  std::string_view contains;
  std::optional<ToolkitChoice> reports;
};

constexpr std::array kDroppedWarnings{
    // Qt 6.8 and later warn, as the application object starts, that the
    // locale (LANG unset, C, a locale not generated) is not UTF-8 and which
    // one Qt switched to. The program goes on in the locale Qt chose either way.
    DroppedWarning{"default", "Detected locale \"", "which is not UTF-8", std::nullopt},
    // Qt's AT-SPI bridge warns for each question a screen reader asks about
    // an object that is gone: after a paste from the context menu, whose menu
    // is deleted on closing, Orca 48 asked up to a hundred times.
    DroppedWarning{"qt.accessibility.atspi", "Could not find accessible on path", {},
                   std::nullopt},
    // ... and once for each kind of event a reader subscribes to that Qt does
    // not send (Orca 48: "Window:Destroy:").
    DroppedWarning{"qt.accessibility.atspi", "Subscription string not handled", {}, std::nullopt},
    // The Wayland plug-in reports "none" as an integration it failed to load,
    // and lists the ones it has; both say only that the choice took effect.
    DroppedWarning{"qt.qpa.wayland", {}, "client buffer integration",
                   ToolkitChoice::ClientBuffersLeftOut},
};

bool InCategory(std::string_view wanted, const char* category) {
  return wanted == (category == nullptr ? "default" : category);
}

bool Matches(const DroppedWarning& rule, const char* category, const QString& message,
             std::span<const ToolkitChoice> made) {
  if (rule.reports && std::ranges::find(made, *rule.reports) == made.end()) return false;
  const auto text = [](std::string_view part) {
    return QLatin1String(part.data(), static_cast<qsizetype>(part.size()));
  };
  return InCategory(rule.category, category) &&
         (rule.begins.empty() || message.startsWith(text(rule.begins))) &&
         (rule.contains.empty() || message.contains(text(rule.contains)));
}

struct HeldMessage {
  QtMsgType type;
  QByteArray category;  // null for a message without one
  QString text;
};

// The filter's state, for the one process it runs in.
QtMessageHandler passOn = nullptr;
std::vector<ToolkitChoice> madeChoices;
void (*holdingFor)() = nullptr;  // the fatal end while messages are held
std::vector<HeldMessage> held;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsDroppedToolkitMessage(type, context.category, message, madeChoices)) return;
  if (holdingFor != nullptr) {
    if (type == QtFatalMsg) holdingFor();
    held.push_back({type, QByteArray(context.category), message});
    return;
  }
  passOn(type, context, message);
}

}  // namespace

bool IsDroppedToolkitMessage(QtMsgType type, const char* category, const QString& message,
                             std::span<const ToolkitChoice> made) {
  // Only warnings: a critical message is something to act on, whatever its words.
  if (type != QtWarningMsg) return false;
  return std::ranges::any_of(kDroppedWarnings, [&](const DroppedWarning& rule) {
    return Matches(rule, category, message, made);
  });
}

// Qt hands back its default handler when none was installed before.
void InstallToolkitMessageFilter() { passOn = qInstallMessageHandler(&Filter); }

void NoteToolkitChoice(ToolkitChoice choice) { madeChoices.push_back(choice); }

void HoldToolkitMessages(void (*onFatal)()) { holdingFor = onFatal; }

void ReleaseToolkitMessages() {
  holdingFor = nullptr;
  for (const HeldMessage& message : held) {
    // A message without a category goes on without one: an empty name would
    // still be printed, as ": " in front of the text.
    const QMessageLogContext context(
        nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
    passOn(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace byteloom
