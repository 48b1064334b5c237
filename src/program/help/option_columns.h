// An option's entry in --help: its names in a column of their own, its
// description wrapped beside them, as the toolkit's parser laid them out
// before the command line wrote its help itself.
#pragma once

#include <string>
#include <string_view>

namespace byteloom {

// The whole line is at most 79 columns: two spaces, the names padded to
// `namesWidth` and a space, then the description, broken at the last space
// that fits, or between two wide characters (Chinese and Japanese have no
// spaces), or where there is neither at the width, and at each line break.
// Names longer than the column go on over the next lines. UTF-8 in and out;
// a wide character (an ideograph, kana) takes two columns, as a terminal
// draws it, any other one.
std::string OptionEntry(std::string_view names, std::size_t namesWidth,
                        std::string_view description);

}  // namespace byteloom
