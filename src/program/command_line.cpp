#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <string_view>

#include "form/user_language.h"
#include "printed_forms.h"

namespace byteloom {
namespace {

const QString kPrint = QStringLiteral("print");

// The project's description, marked for translation here; the build keeps the two equal.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "CommandLine", "Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal");
static_assert(std::string_view(kDescription) == BYTELOOM_DESCRIPTION);

QString Said(const char* source) { return InUserLanguage("CommandLine", source); }

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(Said(kDescription));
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

int Print(const QString& text) {
  const PrintedForms printed = PrintForms(text.toStdU16String());
  std::fputs(printed.output.c_str(), stdout);
  std::fputs(QString::fromUtf8(printed.error).toLocal8Bit().constData(), stderr);
  return printed.exitCode;
}

}  // namespace

std::optional<int> RunWindowlessOptions(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("byteloom"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BYTELOOM_VERSION));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  AddOptions(parser);
  // The toolkit's own options (-platform...) are still here, so an error
  // counts only beside --print; the window's start reports the rest.
  const bool parsed = parser.parse(arguments);
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    // The help names the program and lists the toolkit's options from a core application,
    // which needs no display.
    QCoreApplication core(argc, argv);
    LoadUserLanguage();
    // Qt translates its own options' texts as they are added, so the help is
    // told by a parser made in the user's language.
    QCommandLineParser help;
    AddOptions(help);
    if (parser.isSet(QStringLiteral("help"))) help.showHelp(0);
    help.process(core);
  }
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  if (parser.isSet(kPrint)) {
    if (!parsed) {
      std::fprintf(stderr, "byteloom: %s\n", qPrintable(parser.errorText()));
      return 2;
    }
    return Print(parser.value(kPrint));
  }
  return std::nullopt;
}

void RejectUnknownOptions(const QCoreApplication& application) {
  QCommandLineParser parser;
  AddOptions(parser);
  parser.process(application);
}

}  // namespace byteloom
