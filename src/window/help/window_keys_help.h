// The block of --help that lists the keys in the window, written from the
// keyboard table's rows.
#pragma once

#include <QString>

namespace byteloom {

// Looks up a text marked for translation in `context`.
using Translator = QString (*)(const char* context, const char* source);

// The block's lines, each place's heading over its keys, translated with
// `said`; no line break at the end.
QString WindowKeysHelp(Translator said);

}  // namespace byteloom
