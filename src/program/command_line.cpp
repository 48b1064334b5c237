#include "command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "checked_output.h"
#include "application/user_language.h"
#include "command_options.h"
#include "help/window_keys_help.h"
#include "print_command.h"
#include "print_values.h"

namespace byteloom {
namespace {

// The project's description, marked for translation here; the build keeps the two equal.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "CommandLine", "Signed 64-bit integers in decimal, big-endian and little-endian hexadecimal");
static_assert(std::string_view(kDescription) == BYTELOOM_DESCRIPTION);

QString Said(const char* source) { return InUserLanguage("CommandLine", source); }

// The options as --help lists them: Qt's own first, then the table's, in its order.
void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(Said(kDescription) + QLatin1String("\n\n") +
                                   WindowKeysHelp(&InUserLanguage));
  parser.addHelpOption();
  parser.addVersionOption();
  for (const CommandOption& option : kCommandOptions) {
    if (option.help == nullptr) continue;
    parser.addOption({QString::fromUtf8(option.name), Said(option.help),
                      QString::fromStdString(ValueName(option))});
  }
}

void SayLine(const QString& said) {
  std::fputs((said + u'\n').toLocal8Bit().constData(), stderr);
}

// Says what is wrong with the command line, and how it is written; 2, the exit code.
int UsageError(const QString& message) {
  const QString usage = Said(QT_TRANSLATE_NOOP(
      "CommandLine",
      "Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]"));
  SayLine(QStringLiteral("byteloom: %1\n%2").arg(message, usage));
  return 2;
}

QString WrongCommand(const Command& command) {
  QString said = Said(command.message);
  for (const std::string& argument : command.arguments) {
    said = said.arg(QString::fromUtf8(argument));
  }
  return said;
}

void SayRejection(std::size_t lineNumber, const Rejection& rejection) {
  QString said = QStringLiteral("byteloom: ");
  if (lineNumber != 0) {
    said += Said(QT_TRANSLATE_NOOP("CommandLine", "line %1: ")).arg(lineNumber);
  }
  const QString quoted = QString::fromUtf8(rejection.quoted);
  if (rejection.reason == nullptr) {
    said += Said(rejection.message).arg(quoted);
  } else {
    QString reason = Said(rejection.reason);
    if (!rejection.detail.empty()) reason = reason.arg(QString::fromUtf8(rejection.detail));
    said += Said(rejection.message).arg(quoted, reason);
  }
  SayLine(said);
}

int Print(Command command) {
  if (command.values.empty()) {
    // A terminal has no values waiting: a value was forgotten.
    if (isatty(STDIN_FILENO)) {
      return UsageError(Said(kMissingValue).arg(QStringLiteral("--print")));
    }
    command.values.emplace_back(kStandardInput);
  }
  const PrintRun run = PrintValues(command, STDIN_FILENO, stdout, &SayRejection);
  if (run.writeFailed) EndWithFailedOutput(run.writeError);
  if (run.readError != 0) {
    SayLine(QStringLiteral("byteloom: ") +
            Said(QT_TRANSLATE_NOOP("CommandLine", "standard input could not be read: %1"))
                .arg(QString::fromLocal8Bit(std::strerror(run.readError))));
  }
  return run.anyRejected || run.readError != 0 ? 2 : 0;
}

}  // namespace

std::optional<int> RunWindowlessOptions(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral(BYTELOOM_COMMAND));
  QCoreApplication::setApplicationVersion(QStringLiteral(BYTELOOM_VERSION));
  // As given, bytes and all: a value that is not UTF-8 is quoted byte by byte.
  const std::vector<std::string_view> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  const Command command = ReadCommand(words);
  if (command.kind == CommandKind::Window) return std::nullopt;
  CheckOutputAtExit();

  // TOOLKIT-MIMIC(measured on Qt 6.4): QCommandLineParser translates its
  // texts as options are added.
  // From here on the program speaks. Qt's own texts (the help's headings)
  // take the user's language from an application object, and a core one
  // needs no display; Qt translates them as options are added, so a parser
  // made now tells them.
  QCoreApplication core(argc, argv);
  LoadUserLanguage();
  QCommandLineParser help;
  AddOptions(help);
  switch (command.kind) {
    case CommandKind::Help:
      help.showHelp(0);
    case CommandKind::HelpAll:
      help.process(QStringList{QCoreApplication::arguments().constFirst(),
                               QStringLiteral("--help-all")});
      return 0;
    case CommandKind::Version:
      help.showVersion();
    case CommandKind::Wrong:
      return UsageError(WrongCommand(command));
    case CommandKind::Print:
    case CommandKind::Window:
      break;
  }
  return Print(command);
}

}  // namespace byteloom
