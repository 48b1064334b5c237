// Which of the program's translations the user reads, chosen from the
// environment by one rule for the window and the command line: LANGUAGE's
// list first, whatever the locale; else the one locale name that LC_ALL,
// LC_MESSAGES or LANG gives, the first of them set. The names are read by
// hand, so a locale that is not installed still picks its language, and the
// command line decides without loading the toolkit.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace byteloom {

// The variables as the environment holds them; null when unset.
struct LocaleVariables {
  const char* language = nullptr;
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
  const char* lcCtype = nullptr;
};

LocaleVariables LocaleVariablesOfProcess();

// Whether the terminal's text is UTF-8, by the locale of its characters
// (LC_ALL, LC_CTYPE or LANG, the first set): a name without a codeset, or with
// UTF-8's ("de_DE.UTF-8", "de_DE.utf8"). A translation written out under
// another ("de_DE.ISO-8859-1", "zh_CN.GB18030") would be garbled; English,
// in ASCII, reads the same in every one of them.
bool TerminalTextIsUtf8(const LocaleVariables& variables);

// The first of `offered` (translations' names: "de", "pt_BR", "zh_TW") that a
// name of the list matches, or none (English, the source). A name
// "ll_TT.codeset@modifier" (or "ll-TT", any case) matches a translation of
// language ll made for no territory in particular (de_AT reads "de"), or for
// territory TT (pt_BR, not pt_PT, reads "pt_BR"); ll alone takes the first
// translation of its language. Chinese is chosen by its script, named or
// implied by the territory: Hant (TW, HK, MO) reads zh_TW, Hans zh_CN.
std::optional<std::string_view> ChooseLanguage(const LocaleVariables& variables,
                                               std::span<const std::string_view> offered);

}  // namespace byteloom
