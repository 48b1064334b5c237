#include "application/user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language_choice.h"

namespace byteloom {
namespace {

const QString kTranslations = QStringLiteral(":/byteloom/translations");

// The language's name, as the translation files are named ("de", "zh_TW"),
// among those built into the program; empty for English.
QString ChosenLanguage() {
  // Filtered by hand: a name filter would take the regular expression
  // library into memory for it alone.
  const QString prefix = QStringLiteral("byteloom_");
  const QString suffix = QStringLiteral(".qm");
  std::vector<std::string> names;
  for (const QString& file : QDir(kTranslations).entryList(QDir::Files, QDir::Name)) {
    if (file.startsWith(prefix) && file.endsWith(suffix)) {
      names.push_back(file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size())
                          .toStdString());
    }
  }
  const std::vector<std::string_view> offered(names.begin(), names.end());
  const std::optional<std::string_view> chosen = ChooseLanguage(LocaleVariablesOfProcess(), offered);
  return chosen ? QString::fromUtf8(chosen->data(), static_cast<qsizetype>(chosen->size()))
                : QString();
}

// Loaded once and kept for the whole run: an installed translator must outlive
// its use, and the command line's core application may give way to the window's.
QTranslator& ProgramTranslator() {
  static QTranslator translator;
  [[maybe_unused]] static const bool loaded =
      !UserLanguageName().isEmpty() &&
      translator.load(QStringLiteral("byteloom_") + UserLanguageName(), kTranslations);
  return translator;
}

// Qt's own texts (the fields' context menu, the error box's button), where
// the system has them in that language: Qt names its files as we do.
QTranslator& ToolkitTranslator() {
  static QTranslator translator;
  [[maybe_unused]] static const bool loaded =
      !UserLanguageName().isEmpty() &&
      translator.load(QStringLiteral("qtbase_") + UserLanguageName(),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return translator;
}

}  // namespace

QString UserLanguageName() {
  static const QString language = ChosenLanguage();
  return language;
}

void LoadUserLanguage() {
  for (QTranslator* translator : {&ToolkitTranslator(), &ProgramTranslator()}) {
    if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
  }
}

QString InUserLanguage(const char* context, const char* source) {
  // Written to the terminal, which shows a translation garbled under a
  // codeset other than UTF-8, as the command line's messages would be.
  if (!TerminalTextIsUtf8(LocaleVariablesOfProcess())) return QString::fromUtf8(source);
  const QString translated = ProgramTranslator().translate(context, source);
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace byteloom
