// A message's placeholders filled in, as the command line says its messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace byteloom {

// `pattern` with each %1 to %9 replaced by arguments[N - 1], in one pass: a
// "%2" inside an argument stays as written, and a placeholder without an
// argument, or an argument without a placeholder, is left as it is.
std::string Substituted(std::string_view pattern, const std::vector<std::string>& arguments);

// `text` as given, except each byte that is not UTF-8, which is written \xNN
// so the user sees which.
std::string WithStrayBytesShown(std::string_view text);

}  // namespace byteloom
