// --help's block of the keys in the window, line by line, as a table written
// at build from the window's keyboard table (write_window_keys.cpp), so the
// command line lists the keys without the toolkit the table is written in.
#pragma once

#include <span>
#include <string_view>

namespace byteloom {

// One line of the block, marked for translation in the context "CommandLine".
// A heading's line is `text` with %1 for `heading`, translated apart.
struct WindowKeysLine {
  std::string_view text;
  std::string_view heading = {};
};

extern const std::span<const WindowKeysLine> kWindowKeysLines;

}  // namespace byteloom
