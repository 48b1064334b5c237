// Every line the program writes to stderr is its own ("byteloom: ..."), on
// every Qt the program is built with. One filter, installed first thing in
// main, decides which of the toolkit's messages get through: it drops the
// warnings that tell a user nothing to act on (each rule in
// toolkit_messages.cpp says why), and while the application connects to a
// display it holds the rest back for the display guard. The parts of the
// program that make the toolkit speak register with it; none installs a
// message handler of its own.
#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

namespace byteloom {

// What the program chooses for the toolkit that the toolkit then reports,
// though the choice took effect.
enum class ToolkitChoice {
  ClientBuffersLeftOut,  // QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none (platform/client_buffers.h)
};

// Whether a message of the toolkit is dropped, after the choices `made`.
bool IsDroppedToolkitMessage(QtMsgType type, const char* category, const QString& message,
                             std::span<const ToolkitChoice> made = {});

// Installs the filter in front of the handler that was in place (Qt's own).
// Call first thing in main, before any application object: the locale warning
// comes from its constructor.
void InstallToolkitMessageFilter();

// The toolkit's reports of this choice are dropped from now on.
void NoteToolkitChoice(ToolkitChoice choice);

// Holds back every message that is not dropped until ReleaseToolkitMessages;
// a fatal one calls `onFatal` instead, which ends the program.
void HoldToolkitMessages(void (*onFatal)());

// Passes the held messages on, in their order, as the toolkit would have
// printed them, and lets the next ones through.
void ReleaseToolkitMessages();

}  // namespace byteloom
