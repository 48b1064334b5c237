// What --help, --help-all and --version print, in a language of the message
// table (null: English).
#pragma once

#include <string>
#include <string_view>

#include "message_table.h"

namespace byteloom {

// The block of the keys in the window, without a line break at the end.
std::string WindowKeysHelp(const MessageLanguage* language);

// The usage line with the program as it was called (`calledAs`), the
// description and the keys, then each option; `withToolkitOptions` for
// --help-all, which adds the toolkit's own.
std::string HelpText(std::string_view calledAs, bool withToolkitOptions,
                     const MessageLanguage* language);

// "byteloom 1.0.0" and a line break.
std::string VersionText();

}  // namespace byteloom
