#include "help/window_keys_help.h"

#include <QStringList>

#include <optional>
#include <string_view>

#include "layout/keyboard_table.h"

namespace byteloom {
namespace {

// The table's texts are string literals, so each view ends in a null.
QString Said(Translator said, std::string_view source) {
  return said("CommandLine", source.data());
}

}  // namespace

QString WindowKeysHelp(Translator said) {
  QStringList lines;
  std::optional<layout::KeyPlace> place;
  for (const layout::KeyCommand& command : layout::kKeyCommands) {
    if (command.commandLineHelp.empty()) continue;
    if (command.place != place) {
      place = command.place;
      const QString heading = Said(said, layout::PlaceHeading(command.place));
      lines << (lines.isEmpty() ? Said(said, layout::kWindowKeysTitle).arg(heading) : heading);
    }
    lines << Said(said, command.commandLineHelp);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace byteloom
