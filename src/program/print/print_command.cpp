#include "print_command.h"

#include <algorithm>
#include <array>
#include <optional>

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): the options Qt's application objects
// and its X11 platform read.
// The toolkit's own options, which the window's start takes from the command
// line (Qt's application objects and its X11 platform), and whether each takes a value.
struct ToolkitOption {
  std::string_view name;
  bool takesValue;
};
constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", true},     ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true}, ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"geometry", true},
    ToolkitOption{"qwindowtitle", true}, ToolkitOption{"title", true},
    ToolkitOption{"qwindowicon", true},  ToolkitOption{"icon", true},
    ToolkitOption{"session", true},      ToolkitOption{"display", true},
    ToolkitOption{"name", true},         ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},   ToolkitOption{"visual", true},
    ToolkitOption{"reverse", false},     ToolkitOption{"widgetcount", false},
    ToolkitOption{"nograb", false},      ToolkitOption{"dograb", false},
    ToolkitOption{"sync", false},        ToolkitOption{"cmap", false},
    ToolkitOption{"testability", false}, ToolkitOption{"qmljsdebugger", false}};

std::optional<ToolkitOption> FindToolkitOption(std::string_view name) {
  for (const ToolkitOption& option : kToolkitOptions) {
    if (option.name == name) return option;
  }
  return std::nullopt;
}

// A dash and then what may follow a minus sign in a number: a digit, a
// hexadecimal prefix, or what makes the text no number (a sign, a space), so
// that every text --print TEXT has ever read is still its value.
bool IsValueWord(std::string_view word) {
  if (!word.starts_with('-') || word == kStandardInput) return true;
  const char second = word[1];
  return (second >= '0' && second <= '9') || second == '$' || second == 'x' || second == 'X' ||
         second == '+' || second == ' ';
}

// Decimal is written alike in every style and hexadecimal takes them all; the
// other forms have no bytes of hexadecimal digits to spell.
bool TakesStyle(PrintedForm form, HexStyle style) {
  switch (form.kind()) {
    case PrintedForm::Binary:
      return style == HexStyle::Plain || style == HexStyle::Bytes;
    case PrintedForm::Octal:
    case PrintedForm::Float:
      return style == HexStyle::Plain;
    case PrintedForm::Decimal:
    case PrintedForm::HexBigEndian:
    case PrintedForm::HexLittleEndian:
      break;
  }
  return true;
}

std::string_view StylesTaken(PrintedForm form) {
  return form == PrintedForm::Binary ? "plain, bytes" : "plain";
}

std::string_view ChoiceName(const CommandOption& option, int value) {
  for (const OptionChoice& choice : option.choices) {
    if (choice.value == value) return choice.name;
  }
  return {};
}

class CommandReader {
 public:
  explicit CommandReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  Command Read() {
    // --help and --version win wherever they stand, as they always have.
    for (const std::string_view word : arguments_) {
      if (word == "--") break;
      if (IsValueWord(word)) continue;
      const CommandOption* option = FindCommandOption(OptionName(word));
      if (option != nullptr && option->asks != CommandKind::Print) return {option->asks};
    }
    // A "--print" after "--" is a value, so it asks for nothing.
    const auto beforeDashes = std::ranges::find(arguments_, std::string_view("--"));
    printing_ = std::any_of(arguments_.begin(), beforeDashes, [](std::string_view word) {
      return !IsValueWord(word) && OptionName(word) == "print";
    });
    for (at_ = 0; at_ < arguments_.size() && command_.kind != CommandKind::Wrong; ++at_) {
      ReadWord(arguments_[at_]);
    }
    if (command_.kind == CommandKind::Wrong) return command_;
    if (printing_) {
      command_.kind = CommandKind::Print;
      if (chosenForms_) command_.settings.forms = *chosenForms_;
      CheckForms();
    } else if (!shapingOption_.empty()) {
      Wrong(kOnlyWithPrint, {shapingOption_});
    }
    return command_;
  }

 private:
  // "--from=be" -> "from"; "-print" -> "print". Only for a word that is no value.
  static std::string_view OptionName(std::string_view word) {
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    return word.substr(0, word.find('='));
  }

  // What the forms read and printed take of --width and --style.
  void CheckForms() {
    const PrintSettings& settings = command_.settings;
    const auto isFloat = [](PrintedForm form) { return form == PrintedForm::Float; };
    if (settings.width == 8 &&
        (isFloat(settings.from) || std::ranges::any_of(settings.forms, isFloat))) {
      return Wrong(kNoFloatAtWidth8, {});
    }
    for (const PrintedForm form : settings.forms) {
      if (!TakesStyle(form, settings.style)) {
        return Wrong(kStyleNotForForm, {styleName_, FormName(form), StylesTaken(form)});
      }
    }
  }

  // `arguments` are words of the command line, each shown only from its start
  // when long.
  void Wrong(const char* message, std::vector<std::string_view> arguments) {
    command_ = {CommandKind::Wrong};
    command_.message = message;
    for (const std::string_view argument : arguments) {
      command_.arguments.push_back(ShownStart(argument));
    }
  }

  void ReadWord(std::string_view word) {
    if (afterDashes_ || IsValueWord(word)) {
      if (!printing_) return Wrong(kStrayWord, {word});
      command_.values.emplace_back(word);
      return;
    }
    if (word == "--") {
      afterDashes_ = true;
      return;
    }
    const std::size_t equals = word.find('=');
    written_ = word.substr(0, equals);
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) value = word.substr(equals + 1);
    ReadOption(OptionName(word), value);
  }

  // The option's value: after "=", or the next argument.
  std::optional<std::string_view> TakeValue(std::optional<std::string_view> value) {
    if (value) return value;
    if (at_ + 1 < arguments_.size()) return arguments_[++at_];
    Wrong(kMissingValue, {written_});
    return std::nullopt;
  }

  std::optional<int> TakeChoice(std::string_view name, std::optional<std::string_view> value,
                                const CommandOption& option) {
    const std::optional<std::string_view> given = TakeValue(value);
    if (!given) return std::nullopt;
    for (const OptionChoice& choice : option.choices) {
      if (choice.name == *given) return choice.value;
    }
    Wrong(kNotAChoice, {name, *given, ChoiceList(option)});
    return std::nullopt;
  }

  void ReadOption(std::string_view name, std::optional<std::string_view> value) {
    const CommandOption* option = FindCommandOption(name);
    const std::optional<ToolkitOption> toolkit = FindToolkitOption(name);
    // Without --print, an option of ours that only shapes what it prints
    // leaves a name the toolkit takes (-style) to the toolkit.
    if (option != nullptr && !(option->needsPrint && !printing_ && toolkit)) {
      return ReadOwnOption(*option, name, value);
    }
    if (toolkit && !printing_) {
      // Left in place for the toolkit, which takes its options as it starts.
      if (toolkit->takesValue && !value) TakeValue(value);
      return;
    }
    Wrong(kUnknownOption, {name});
  }

  void ReadOwnOption(const CommandOption& option, std::string_view name,
                     std::optional<std::string_view> value) {
    if (option.value == OptionValue::None && value) {
      return Wrong(kUnexpectedValue, {name});
    }
    std::optional<int> choice;
    if (option.value == OptionValue::Choice) {
      choice = TakeChoice(name, value, option);
      if (!choice) return;
    }
    if (option.needsPrint) shapingOption_ = name;
    PrintSettings& settings = command_.settings;
    switch (option.id) {
      case OptionId::Print:
        if (value) command_.values.emplace_back(*value);
        break;
      case OptionId::From:
        settings.from = static_cast<PrintedForm::Kind>(*choice);
        break;
      case OptionId::Unsigned:
        settings.unsignedDecimal = true;
        break;
      case OptionId::Only:
        if (!chosenForms_) chosenForms_.emplace();
        chosenForms_->push_back(static_cast<PrintedForm::Kind>(*choice));
        break;
      case OptionId::Style:
        settings.style = static_cast<HexStyle>(*choice);
        styleName_ = ChoiceName(option, *choice);
        break;
      case OptionId::Width:
        settings.width = *choice;
        break;
      case OptionId::Json:
        settings.json = true;
        break;
      case OptionId::Help:
      case OptionId::HelpAll:
      case OptionId::Version:
        break;  // answered before the words are read in turn
    }
  }

  std::span<const std::string_view> arguments_;
  std::size_t at_ = 0;
  bool printing_ = false;
  bool afterDashes_ = false;
  std::string_view written_;  // the option being read, as written, without its "=value"
  std::string_view shapingOption_;
  std::optional<std::vector<PrintedForm>> chosenForms_;
  std::string_view styleName_ = "plain";
  Command command_;
};

}  // namespace

Command ReadCommand(std::span<const std::string_view> arguments) {
  return CommandReader(arguments).Read();
}

}  // namespace byteloom
