#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "checked_output.h"
#include "form/user_language.h"
#include "printed_forms.h"

namespace byteloom {
namespace {

const QString kPrint = QStringLiteral("print");

// The keys that reach the cells, the copy buttons and the panel without the
// mouse, as the fields' spoken descriptions name them.
constexpr const char* kWindowKeys = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Keys in the window, in a hexadecimal field:\n"
    "  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)\n"
    "  Alt+5, Alt+6    select the first or second half (a double click on a cell)\n"
    "  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)\n"
    "in any field:\n"
    "  Alt+P           fold or unfold the contact panel once its button shows\n"
    "  Shift+Insert    paste; under a screen reader that takes Insert, use the\n"
    "                  context menu (Menu key) and its Paste");

// The project's description, marked for translation here; the build keeps the two equal.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "CommandLine", "Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal");
static_assert(std::string_view(kDescription) == BYTELOOM_DESCRIPTION);

QString Said(const char* source) { return InUserLanguage("CommandLine", source); }

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(Said(kDescription) + QLatin1String("\n\n") + Said(kWindowKeys));
  // "-reverse" is one unknown option, not the letters r, e, v... with -v among them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({kPrint,
                    Said(QT_TRANSLATE_NOOP("CommandLine",
                                           "Print the value of <text>, read as the decimal field "
                                           "reads it, in decimal, big-endian and little-endian "
                                           "hexadecimal, one a line, and open no window.")),
                    QStringLiteral("text")});
}

// Says what is wrong with the command line, and how it is written; 2, the exit code.
int UsageError(const QString& message) {
  const QString usage = Said(QT_TRANSLATE_NOOP(
      "CommandLine", "Usage: byteloom [--print TEXT | --help | --help-all | --version]"));
  std::fputs(QStringLiteral("byteloom: %1\n%2\n").arg(message, usage).toLocal8Bit().constData(),
             stderr);
  return 2;
}

QString StrayWord(const QCommandLineParser& parser) {
  return Said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
      .arg(parser.positionalArguments().constFirst());
}

int Print(const QString& text) {
  const PrintedForms printed = PrintForms(text.toStdU16String());
  std::fputs(printed.output.c_str(), stdout);
  if (printed.message != nullptr) {
    const QString said = Said(printed.message).arg(QString::fromUtf8(printed.quoted));
    std::fputs((said + u'\n').toLocal8Bit().constData(), stderr);
  }
  return printed.exitCode;
}

}  // namespace

std::optional<int> RunWindowlessOptions(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral(BYTELOOM_COMMAND));
  QCoreApplication::setApplicationVersion(QStringLiteral(BYTELOOM_VERSION));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  AddOptions(parser);
  // The toolkit's own options (-platform...) are still here, so an unknown
  // option counts only beside --print; the window's start reports the rest.
  const bool parsed = parser.parse(arguments);
  const bool windowless = parser.isSet(QStringLiteral("help")) ||
                          parser.isSet(QStringLiteral("help-all")) ||
                          parser.isSet(QStringLiteral("version")) || parser.isSet(kPrint);
  // Words without an option, and no option the toolkit might take them for.
  const bool strayWords = parsed && !parser.positionalArguments().isEmpty();
  if (!windowless && !strayWords) return std::nullopt;
  CheckOutputAtExit();

  // From here on the program speaks. Qt's own texts (the help's headings, its
  // errors) take the user's language from an application object, and a core
  // one needs no display; Qt translates them as options are added and parsed,
  // so a parser made now tells them.
  QCoreApplication core(argc, argv);
  LoadUserLanguage();
  QCommandLineParser told;
  AddOptions(told);
  const bool toldParsed = told.parse(arguments);
  if (told.isSet(QStringLiteral("help"))) told.showHelp(0);
  if (told.isSet(QStringLiteral("help-all"))) told.process(core);
  if (told.isSet(QStringLiteral("version"))) told.showVersion();
  if (!toldParsed) return UsageError(told.errorText());
  if (!told.positionalArguments().isEmpty()) return UsageError(StrayWord(told));
  return Print(told.value(kPrint));
}

void RejectUnknownOptions(const QCoreApplication& application) {
  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(application.arguments())) std::exit(UsageError(parser.errorText()));
  if (!parser.positionalArguments().isEmpty()) std::exit(UsageError(StrayWord(parser)));
}

}  // namespace byteloom
