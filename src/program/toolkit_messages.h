// Every line the program writes to stderr is its own ("byteloom: ..."), on
// every Qt the program is built with. Two of the toolkit's warnings would
// break that without telling a user anything to act on:
// - Qt 6.8 and later warn, as the application object starts, that the locale
//   (LANG unset, C, a locale not generated) is not UTF-8 and which one Qt
//   switched to. The program goes on in the locale Qt chose either way.
// - Qt's AT-SPI bridge warns for each question a screen reader asks about an
//   object that is gone (after a paste from the context menu, whose menu is
//   deleted on closing, Orca 48 asked up to a hundred times), and once for
//   each kind of event a reader subscribes to that Qt does not send (Orca 48:
//   "Window:Destroy:").
// The toolkit's other messages go on as before.
#pragma once

#include <QString>
#include <QtGlobal>

namespace byteloom {

// Whether a message of the toolkit is one of the two above.
bool IsDroppedToolkitMessage(QtMsgType type, const char* category, const QString& message);

// Installs the handler that drops them. Call first thing in main, before any
// application object: the locale warning comes from its constructor.
void DropToolkitNoise();

}  // namespace byteloom
