// A slow, literal parser for checking ParseInteger64: it reads the digits into
// 128 bits and checks the limits afterwards, sharing no code with the core.
#pragma once

#include <cstdint>
#include <string_view>

namespace byteloom::test_support {

std::int64_t ReferenceParse(std::string_view text, std::int64_t defaultValue);

}  // namespace byteloom::test_support
