// The command line's texts in the user's language, without the toolkit: the
// texts marked for translation in the contexts "CommandLine" and
// "CommandLineOnly", looked up in the table written at build from the
// translation files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "message_table.h"

// The texts are marked for Qt's translation tools, which read this marker.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace byteloom {

// The language the user's environment chooses (language_choice.h); null for
// English, the source.
const MessageLanguage* UserMessageLanguage();

// `source` in `language`; the source itself where there is no translation.
std::string_view Translated(std::string_view source, const MessageLanguage* language);

// `source` in the user's language.
std::string_view Said(std::string_view source);

// The same, its placeholders filled in with `arguments` (message_text.h).
std::string Said(std::string_view source, const std::vector<std::string>& arguments);

// What the system says of an errno, in the user's locale where the system
// has its words (the locale is taken up only then: it costs a run that says
// nothing of the kind some thirty files to read).
std::string SystemError(int cause);

}  // namespace byteloom
