// The layout table's UTF-8 texts as Qt strings, and the program's own texts
// in the user's language.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace byteloom {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text marked with QT_TRANSLATE_NOOP(context, ...) in one of the program's
// tables, in the language loaded at start; the English source where there is
// none. Empty stays empty: an empty source would fetch the translation file's header.
inline QString Translated(const char* context, std::string_view source) {
  if (source.empty()) return {};
  return QCoreApplication::translate(context, std::string(source).c_str());
}

}  // namespace byteloom
