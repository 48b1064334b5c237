// Lines read from a file descriptor a buffer at a time: memory stays flat
// however long the input, and a line longer than kLongestLine is kept only in
// part and marked.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace byteloom {

class LineReader {
 public:
  struct Line {
    std::string_view text;  // without its "\n" or "\r\n"; valid until the next call
    bool tooLong;           // then `text` is the line's first kLongestLine bytes
  };

  // `beforeWaiting` runs before every read from `fd`, which may wait for input.
  LineReader(int fd, std::size_t longestLine, std::function<void()> beforeWaiting);

  // The next line, the last one with or without a line end; nothing once the
  // input ends or a read fails (ReadError() then tells why).
  std::optional<Line> Next();
  // The errno of a failed read, or 0.
  int ReadError() const { return readError_; }

 private:
  // Keeps a piece of a line that goes on past the buffer, up to the limit.
  void Carry(std::string_view piece);
  Line Finished(std::string_view text);
  bool Fill();

  int fd_;
  std::size_t longestLine_;
  std::function<void()> beforeWaiting_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  int readError_ = 0;
  std::string carried_;
  bool carrying_ = false;
  bool tooLong_ = false;
};

}  // namespace byteloom
