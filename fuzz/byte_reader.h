// Reads a fuzz input from the front, a byte or a chunk at a time. Past the
// end it gives zeros and empty chunks, so every input is a complete program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace byteloom::fuzzing {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}

  bool Empty() const { return rest_.empty(); }

  std::uint8_t Next() {
    if (rest_.empty()) return 0;
    const std::uint8_t byte = rest_.front();
    rest_ = rest_.subspan(1);
    return byte;
  }

  // Up to `count` bytes; fewer at the end of the input.
  std::span<const std::uint8_t> Take(std::size_t count) {
    const std::size_t taken = count < rest_.size() ? count : rest_.size();
    const auto chunk = rest_.first(taken);
    rest_ = rest_.subspan(taken);
    return chunk;
  }

 private:
  std::span<const std::uint8_t> rest_;
};

}  // namespace byteloom::fuzzing
