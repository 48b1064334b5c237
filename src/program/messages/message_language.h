// Which of the translations the command line speaks, chosen from the
// environment as the window's translator chooses (application/user_language.h):
// LANGUAGE's list first, whatever the locale; else the one locale name that
// LC_ALL, LC_MESSAGES or LANG gives, the first of them set. The names are
// read by hand, so a locale that is not installed still picks its language.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "message_table.h"

namespace byteloom {

// The variables as the environment holds them; null when unset.
struct LocaleVariables {
  const char* language = nullptr;
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
};

LocaleVariables LocaleVariablesOfProcess();

// The first language of `languages` that a name of the list matches, or none
// (English, the source). A name "ll_TT.codeset@modifier" (or "ll-TT", any
// case) matches a translation of language ll and territory TT; without a
// territory, or with the script Hans, ll alone decides; a translation of
// another territory (zh_TW for zh_CN) does not match.
std::optional<MessageLanguage> ChooseMessageLanguage(const LocaleVariables& variables,
                                                     std::span<const MessageLanguage> languages);

}  // namespace byteloom
