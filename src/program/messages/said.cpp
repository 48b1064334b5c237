#include "said.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "language_choice.h"
#include "message_text.h"

namespace byteloom {

const MessageLanguage* UserMessageLanguage() {
  // Chosen once: the environment does not change while the command line speaks.
  static const MessageLanguage* const language = []() -> const MessageLanguage* {
    const LocaleVariables variables = LocaleVariablesOfProcess();
    if (!TerminalTextIsUtf8(variables)) return nullptr;
    std::vector<std::string_view> offered;
    for (const MessageLanguage& language : kMessageLanguages) offered.push_back(language.name);
    const std::optional<std::string_view> chosen = ChooseLanguage(variables, offered);
    const auto found = std::ranges::find(kMessageLanguages, chosen, &MessageLanguage::name);
    return chosen && found != kMessageLanguages.end() ? &*found : nullptr;
  }();
  return language;
}

std::string_view Translated(std::string_view source, const MessageLanguage* language) {
  if (language == nullptr) return source;
  for (const TranslatedText& text : language->texts) {
    if (text.source == source) return text.translation;
  }
  return source;
}

std::string_view Said(std::string_view source) {
  return Translated(source, UserMessageLanguage());
}

std::string Said(std::string_view source, const std::vector<std::string>& arguments) {
  return Substituted(Said(source), arguments);
}

std::string SystemError(int cause) {
  [[maybe_unused]] static const bool localized = std::setlocale(LC_ALL, "") != nullptr;
  return std::strerror(cause);
}

}  // namespace byteloom
