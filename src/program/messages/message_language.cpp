#include "message_language.h"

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

bool Matches(const LocaleName& wanted, const MessageLanguage& language) {
  const LocaleName offered = ReadLocaleName(language.name);
  if (wanted.language != offered.language) return false;
  if (!wanted.territory.empty()) return wanted.territory == offered.territory;
  // Chinese without a territory is written in the script Hans, as in zh_CN.
  return wanted.script.empty() || wanted.script == "hans";
}

std::optional<MessageLanguage> FirstMatch(std::string_view names,
                                          std::span<const MessageLanguage> languages) {
  while (true) {
    const std::size_t end = names.find(':');
    const LocaleName wanted = ReadLocaleName(names.substr(0, end));
    for (const MessageLanguage& language : languages) {
      if (Matches(wanted, language)) return language;
    }
    if (end == std::string_view::npos) return std::nullopt;
    names.remove_prefix(end + 1);
  }
}

}  // namespace

LocaleVariables LocaleVariablesOfProcess() {
  return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
          std::getenv("LANG")};
}

std::optional<MessageLanguage> ChooseMessageLanguage(const LocaleVariables& variables,
                                                     std::span<const MessageLanguage> languages) {
  if (IsSet(variables.language)) return FirstMatch(variables.language, languages);
  for (const char* locale : {variables.lcAll, variables.lcMessages, variables.lang}) {
    if (IsSet(locale)) return FirstMatch(locale, languages);
  }
  return std::nullopt;
}

}  // namespace byteloom
