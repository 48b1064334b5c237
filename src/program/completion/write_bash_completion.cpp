// Writes byteloom's bash completion from the command line's option table, so
// that it offers every option and choice the program reads, and no other.
// Usage: write_bash_completion FILE
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "command_options.h"

namespace byteloom {
namespace {

// "--from | --only": the options that take these very choices.
std::string OptionsTaking(std::span<const OptionChoice> choices) {
  std::string names;
  for (const CommandOption& option : kCommandOptions) {
    if (option.choices.data() != choices.data()) continue;
    if (!names.empty()) names += " | ";
    names += "--" + std::string(option.name);
  }
  return names;
}

std::string Words(std::span<const OptionChoice> choices) {
  std::string words;
  for (const OptionChoice& choice : choices) {
    if (!words.empty()) words += ' ';
    words += choice.name;
  }
  return words;
}

// One case for each set of choices, under the options that take it.
std::string ChoiceCases() {
  std::vector<const OptionChoice*> written;
  std::string cases;
  for (const CommandOption& option : kCommandOptions) {
    if (option.choices.empty() || std::ranges::find(written, option.choices.data()) != written.end()) {
      continue;
    }
    written.push_back(option.choices.data());
    cases += "    " + OptionsTaking(option.choices) + ")\n";
    cases += "      mapfile -t COMPREPLY < <(compgen -W '" + Words(option.choices) +
             "' -- \"$cur\")\n";
    cases += "      return\n      ;;\n";
  }
  return cases;
}

std::string LongNames() {
  std::string names;
  for (const CommandOption& option : kCommandOptions) {
    if (!names.empty()) names += ' ';
    names += "--" + std::string(option.name);
  }
  return names;
}

std::string Completion() {
  return "# Bash completion for byteloom, written at build from its option table: the\n"
         "# options, and the values of those that take a choice (after a space or an \"=\").\n"
         "_byteloom() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "  # Bash parts \"--from=b\" into \"--from\", \"=\", \"b\".\n"
         "  if [[ $cur == = ]]; then\n"
         "    cur=\n"
         "  elif [[ $prev == = ]]; then\n"
         "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
         "  fi\n"
         "  case $prev in\n" +
         ChoiceCases() +
         "  esac\n"
         "  COMPREPLY=()\n"
         "  if [[ $cur == -?* ]]; then\n"
         "    mapfile -t COMPREPLY < <(compgen -W '" + LongNames() + "' -- \"$cur\")\n"
         "  fi\n"
         "}\n"
         "complete -F _byteloom byteloom\n";
}

}  // namespace
}  // namespace byteloom

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_bash_completion FILE\n", stderr);
    return 2;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << byteloom::Completion();
  file.close();
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
