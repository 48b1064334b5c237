// The program's texts and Qt's own in the user's language, chosen by the rule
// the command line follows too (language_choice.h); English, the source,
// where there is no translation.
#pragma once

#include <QString>

namespace byteloom {

// Installs the translations for the user's language into the application
// object, which must exist. Safe to call again for a later application object.
void LoadUserLanguage();

// The user's language as the translation files name it ("de", "zh_TW");
// empty for English.
QString UserLanguageName();

// A text marked for translation in `context`, in the user's language, for
// the terminal: in English where its codeset is not UTF-8. Needs no
// application object, so the command line and start-up failures speak it too.
QString InUserLanguage(const char* context, const char* source);

}  // namespace byteloom
