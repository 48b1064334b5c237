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
};

LocaleVariables LocaleVariablesOfProcess();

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
