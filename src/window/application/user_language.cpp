#include "application/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace byteloom {
namespace {

// Loaded once and kept for the whole run: an installed translator must outlive
// its use, and the command line's core application may give way to the window's.
QTranslator& ProgramTranslator() {
  static QTranslator translator;
  [[maybe_unused]] static const bool loaded =
      translator.load(QLocale::system(), QStringLiteral("byteloom"), QStringLiteral("_"),
                      QStringLiteral(":/byteloom/translations"));
  return translator;
}

// Qt's own texts (--help's headings, the fields' context menu), where the
// system has them.
QTranslator& ToolkitTranslator() {
  static QTranslator translator;
  [[maybe_unused]] static const bool loaded =
      translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return translator;
}

}  // namespace

void LoadUserLanguage() {
  for (QTranslator* translator : {&ToolkitTranslator(), &ProgramTranslator()}) {
    if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
  }
}

QString InUserLanguage(const char* context, const char* source) {
  const QString translated = ProgramTranslator().translate(context, source);
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace byteloom
