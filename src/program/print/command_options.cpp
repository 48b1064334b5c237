#include "command_options.h"

#include <algorithm>

namespace byteloom {
namespace {

std::string JoinedChoices(const CommandOption& option, std::string_view between) {
  std::string joined;
  for (const OptionChoice& choice : option.choices) {
    if (!joined.empty()) joined += between;
    joined += choice.name;
  }
  return joined;
}

// An option takes a choice exactly when it has choices to take.
static_assert(std::ranges::all_of(kCommandOptions, [](const CommandOption& option) {
  return (option.value == OptionValue::Choice) == !option.choices.empty();
}));

// Qt's parser adds and describes the options that are answered alone
// (addHelpOption, addVersionOption); every other option has its own line.
static_assert(std::ranges::all_of(kCommandOptions, [](const CommandOption& option) {
  return (option.help == nullptr) == (option.asks != CommandKind::Print);
}));

}  // namespace

const CommandOption* FindCommandOption(std::string_view name) {
  const auto found = std::ranges::find_if(kCommandOptions, [name](const CommandOption& option) {
    return option.name == name || std::ranges::find(option.shortNames, name) != option.shortNames.end();
  });
  return found == kCommandOptions.end() ? nullptr : &*found;
}

std::string ValueName(const CommandOption& option) { return JoinedChoices(option, "|"); }

std::string ChoiceList(const CommandOption& option) { return JoinedChoices(option, ", "); }

}  // namespace byteloom
