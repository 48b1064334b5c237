#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "checked_output.h"
#include "printed_forms.h"

namespace byteloom {
namespace {

const QString kPrint = QStringLiteral("print");

// The keys that reach the cells, the copy buttons and the panel without the
// mouse, as the fields' spoken descriptions name them.
const char kWindowKeys[] =
    "\n\nKeys in the window, in a hexadecimal field:\n"
    "  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)\n"
    "  Alt+5, Alt+6    select the first or second half (a double click on a cell)\n"
    "  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)\n"
    "in any field:\n"
    "  Alt+P           fold or unfold the contact panel once its button shows\n"
    "  Shift+Insert    paste; under a screen reader that takes Insert, use the\n"
    "                  context menu (Menu key) and its Paste";

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(BYTELOOM_DESCRIPTION) +
                                   QLatin1String(kWindowKeys));
  // "-reverse" is one unknown option, not the letters r, e, v... with -v among them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({kPrint,
                    QStringLiteral("Print the value of <text>, read as the decimal field reads it, "
                                   "in decimal, big-endian and little-endian hexadecimal, one a line, "
                                   "and open no window."),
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
  QCoreApplication::setApplicationName(QStringLiteral(BYTELOOM_COMMAND));
  QCoreApplication::setApplicationVersion(QStringLiteral(BYTELOOM_VERSION));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  AddOptions(parser);
  // The toolkit's own options (-platform...) are still here, so an error
  // counts only beside --print; the window's start reports the rest.
  const bool parsed = parser.parse(arguments);
  const bool windowless = parser.isSet(QStringLiteral("help")) ||
                          parser.isSet(QStringLiteral("help-all")) ||
                          parser.isSet(QStringLiteral("version")) || parser.isSet(kPrint);
  if (!windowless) return std::nullopt;
  CheckOutputAtExit();
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    // The help names the program and lists the toolkit's options from a core application,
    // which needs no display.
    QCoreApplication core(argc, argv);
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    parser.process(core);
  }
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  // Only --print is left: the help and the version end the program.
  if (!parsed) {
    std::fprintf(stderr, "byteloom: %s\n", qPrintable(parser.errorText()));
    return 2;
  }
  return Print(parser.value(kPrint));
}

void RejectUnknownOptions(const QCoreApplication& application) {
  QCommandLineParser parser;
  AddOptions(parser);
  parser.process(application);
}

}  // namespace byteloom
