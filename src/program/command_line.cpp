#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "printed_forms.h"

namespace byteloom {
namespace {

const QString kPrint = QStringLiteral("print");

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(BYTELOOM_DESCRIPTION));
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
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    // The help names the program and lists the toolkit's options from a core application,
    // which needs no display.
    QCoreApplication core(argc, argv);
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    parser.process(core);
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
