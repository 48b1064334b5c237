#include "language_choice.h"

#include <cstdlib>
#include <string>

namespace byteloom {
namespace {

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct LocaleName {
  std::string language;
  std::string script;
  std::string territory;
};

// "zh_Hans_CN.UTF-8@x" -> zh, hans, cn: the codeset and the modifier play no part.
LocaleName ReadLocaleName(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  LocaleName read;
  for (int part = 0; !name.empty(); ++part) {
    const std::size_t end = name.find_first_of("_-");
    const std::string piece = Lowered(name.substr(0, end));
    if (part == 0) {
      read.language = piece;
    } else if (piece.size() == 4) {
      read.script = piece;
    } else {
      read.territory = piece;
    }
    name = end == std::string_view::npos ? std::string_view() : name.substr(end + 1);
  }
  return read;
}

// Chinese's script as named, or as its territory writes it.
std::string ChineseScript(const LocaleName& name) {
  if (!name.script.empty()) return name.script;
  const bool traditional = name.territory == "tw" || name.territory == "hk" || name.territory == "mo";
  return traditional ? "hant" : "hans";
}

bool Matches(const LocaleName& wanted, std::string_view offeredName) {
  const LocaleName offered = ReadLocaleName(offeredName);
  if (wanted.language != offered.language) return false;
  if (wanted.language == "zh") return ChineseScript(wanted) == ChineseScript(offered);
  return wanted.territory.empty() || offered.territory.empty() ||
         wanted.territory == offered.territory;
}

std::optional<std::string_view> FirstMatch(std::string_view names,
                                           std::span<const std::string_view> offered) {
  while (true) {
    const std::size_t end = names.find(':');
    const LocaleName wanted = ReadLocaleName(names.substr(0, end));
    for (const std::string_view language : offered) {
      if (Matches(wanted, language)) return language;
    }
    if (end == std::string_view::npos) return std::nullopt;
    names.remove_prefix(end + 1);
  }
}

}  // namespace

LocaleVariables LocaleVariablesOfProcess() {
  return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
          std::getenv("LANG"), std::getenv("LC_CTYPE")};
}

bool TerminalTextIsUtf8(const LocaleVariables& variables) {
  for (const char* locale : {variables.lcAll, variables.lcCtype, variables.lang}) {
    if (!IsSet(locale)) continue;
    const std::string_view name(locale);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return true;
    const std::string codeset = Lowered(name.substr(dot + 1, name.find('@', dot) - dot - 1));
    return codeset == "utf-8" || codeset == "utf8";
  }
  return true;
}

std::optional<std::string_view> ChooseLanguage(const LocaleVariables& variables,
                                               std::span<const std::string_view> offered) {
  if (IsSet(variables.language)) return FirstMatch(variables.language, offered);
  for (const char* locale : {variables.lcAll, variables.lcMessages, variables.lang}) {
    if (IsSet(locale)) return FirstMatch(locale, offered);
  }
  return std::nullopt;
}

}  // namespace byteloom
