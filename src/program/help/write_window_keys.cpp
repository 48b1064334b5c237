// Writes --help's block of the window's keys (window_keys_lines.h) from the
// keyboard table's rows, at build: write_window_keys OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "cpp_literal.h"
#include "layout/keyboard_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_window_keys OUTPUT.cpp\n", stderr);
    return 2;
  }
  using byteloom::CppLiteral;
  namespace layout = byteloom::layout;
  std::ostringstream out;
  out << "// Written at build by write_window_keys from the keyboard table.\n"
         "#include \"window_keys_lines.h\"\n\nnamespace byteloom {\nnamespace {\n\n"
         "constexpr WindowKeysLine kLines[] = {\n";
  // Each place's heading over its keys, the first inside the block's title.
  std::optional<layout::KeyPlace> place;
  for (const layout::KeyCommand& command : layout::kKeyCommands) {
    if (command.commandLineHelp.empty()) continue;
    if (command.place != place) {
      const std::string_view heading = layout::PlaceHeading(command.place);
      if (place) {
        out << "    {" << CppLiteral(heading) << "},\n";
      } else {
        out << "    {" << CppLiteral(layout::kWindowKeysTitle) << ", " << CppLiteral(heading)
            << "},\n";
      }
      place = command.place;
    }
    out << "    {" << CppLiteral(command.commandLineHelp) << "},\n";
  }
  out << "};\n\n}  // namespace\n\nconst std::span<const WindowKeysLine> kWindowKeysLines = "
         "kLines;\n\n}  // namespace byteloom\n";
  std::ofstream(argv[1], std::ios::binary) << out.str();
  return 0;
}
