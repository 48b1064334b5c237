// The command line's texts in each language it has a translation for, as a
// table written at build from data/translations/*.ts (write_message_table.cpp),
// so the translations have one source, edited with Qt Linguist.
#pragma once

#include <span>
#include <string_view>

namespace byteloom {

struct TranslatedText {
  std::string_view source;
  std::string_view translation;
};

struct MessageLanguage {
  std::string_view name;  // as the translation file names it: "zh_CN"
  std::span<const TranslatedText> texts;
};

// Every language's texts of the contexts "CommandLine" (the command line's,
// some of which the window says too) and "CommandLineOnly" (those the window
// never draws, whose characters its built-in face leaves out).
extern const std::span<const MessageLanguage> kMessageLanguages;

}  // namespace byteloom
