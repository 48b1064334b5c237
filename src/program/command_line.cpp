#include "command_line.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "checked_output.h"
#include "command_options.h"
#include "help_text.h"
#include "message_text.h"
#include "said.h"
#include "print_command.h"
#include "print_values.h"

namespace byteloom {
namespace {

void SayLine(const std::string& said) {
  std::fputs(said.c_str(), stderr);
  std::fputc('\n', stderr);
}

// Says what is wrong with the command line, and how it is written; 2, the exit code.
int UsageError(const std::string& message) {
  const std::string_view usage = Said(QT_TRANSLATE_NOOP(
      "CommandLine",
      "Usage: byteloom [--print [OPTION]... [VALUE | -]... | --help | --help-all | --version]"));
  SayLine("byteloom: " + message + '\n' + std::string(usage));
  return 2;
}

std::string WrongCommand(const Command& command) {
  std::vector<std::string> shown;
  for (const std::string& argument : command.arguments) {
    shown.push_back(WithStrayBytesShown(argument));
  }
  return Said(command.message, shown);
}

void SayRejection(std::size_t lineNumber, const Rejection& rejection) {
  std::string said = "byteloom: ";
  if (lineNumber != 0) {
    said += Said(QT_TRANSLATE_NOOP("CommandLine", "line %1: "), {std::to_string(lineNumber)});
  }
  std::vector<std::string> arguments{rejection.quoted};
  if (rejection.reason != nullptr) arguments.push_back(Said(rejection.reason, {rejection.detail}));
  said += Said(rejection.message, arguments);
  SayLine(said);
}

int Print(Command command) {
  if (command.values.empty()) {
    // A terminal has no values waiting: a value was forgotten.
    if (isatty(STDIN_FILENO)) return UsageError(Said(kMissingValue, {"--print"}));
    command.values.emplace_back(kStandardInput);
  }
  const PrintRun run = PrintValues(command, STDIN_FILENO, stdout, &SayRejection);
  if (run.writeFailed) EndWithFailedOutput(run.writeError);
  if (run.readError != 0) {
    SayLine("byteloom: " +
            Said(QT_TRANSLATE_NOOP("CommandLine", "standard input could not be read: %1"),
                 {SystemError(run.readError)}));
  }
  return run.anyRejected || run.readError != 0 ? 2 : 0;
}

// Written whole, then the program ends, so the check of the output says a failed write.
int Show(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace

std::optional<int> RunWindowlessOptions(int argc, char** argv) {
  // As given, bytes and all: a value that is not UTF-8 is quoted byte by byte.
  const std::vector<std::string_view> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  const Command command = ReadCommand(words);
  if (command.kind == CommandKind::Window) return std::nullopt;
  CheckOutputAtExit();
  const std::string_view calledAs = argc > 0 ? argv[0] : BYTELOOM_COMMAND;
  switch (command.kind) {
    case CommandKind::Help:
      return Show(HelpText(calledAs, false, UserMessageLanguage()));
    case CommandKind::HelpAll:
      return Show(HelpText(calledAs, true, UserMessageLanguage()));
    case CommandKind::Version:
      return Show(VersionText());
    case CommandKind::Wrong:
      return UsageError(WrongCommand(command));
    case CommandKind::Print:
    case CommandKind::Window:
      break;
  }
  return Print(command);
}

}  // namespace byteloom
