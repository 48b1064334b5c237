// An option's entry in --help: its names in a column of their own, its
// description wrapped beside them, as the toolkit's parser laid them out
// before the command line wrote its help itself.
#pragma once

#include <string>
#include <string_view>

namespace byteloom {

// The whole line is at most 79 characters: two spaces, the names padded to
// `namesWidth` and a space, then the description, broken after the last
// space that fits (or where none does, at the width) and at each line break.
// Names longer than the column go on over the next lines. UTF-8 in and out;
// each character counts one.
std::string OptionEntry(std::string_view names, std::size_t namesWidth,
                        std::string_view description);

}  // namespace byteloom
