// Random texts shaped like numbers: mostly spaces, a sign, a prefix and digits
// in various mixes, near the range limits often, with junk bytes sprinkled in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace byteloom::test_support {

class RandomNumberText {
 public:
  explicit RandomNumberText(std::uint64_t seed) : random_(seed) {}

  // A text of 0 to 40 bytes.
  std::string Next();

 private:
  std::size_t Below(std::size_t bound) { return random_() % bound; }
  char PickFrom(std::string_view choices) { return choices[Below(choices.size())]; }
  std::string Spaces();
  std::string Signs();
  std::string Prefix();
  std::string Digits();
  std::string NearLimit();
  char Junk();

  std::mt19937_64 random_;
};

}  // namespace byteloom::test_support
