#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace byteloom {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

LineReader::LineReader(int fd, std::size_t longestLine, std::function<void()> beforeWaiting)
    : fd_(fd), longestLine_(longestLine), beforeWaiting_(std::move(beforeWaiting)),
      buffer_(kBufferSize) {}

void LineReader::Carry(std::string_view piece) {
  carrying_ = true;
  // Room for the line and the "\r" of a "\r\n" end, which counts toward no limit.
  const std::size_t room = longestLine_ + 1 - carried_.size();
  if (piece.size() > room) tooLong_ = true;
  carried_.append(piece.substr(0, room));
}

LineReader::Line LineReader::Finished(std::string_view text) {
  if (carrying_) {
    Carry(text);
    text = carried_;
  }
  if (!tooLong_ && text.ends_with('\r')) text.remove_suffix(1);
  if (text.size() > longestLine_) tooLong_ = true;
  if (tooLong_) text = text.substr(0, longestLine_);
  const Line line{text, tooLong_};
  carrying_ = false;
  tooLong_ = false;
  return line;
}

std::optional<LineReader::Line> LineReader::Next() {
  if (!carried_.empty()) carried_.clear();  // the last line returned, if it was carried
  while (true) {
    const char* const from = buffer_.data() + start_;
    if (const void* found = std::memchr(from, '\n', end_ - start_)) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - from);
      start_ += length + 1;
      // Nearly every line: whole in the buffer and short.
      if (!carrying_ && length <= longestLine_ && (length == 0 || from[length - 1] != '\r')) {
        return Line{{from, length}, false};
      }
      return Finished({from, length});
    }
    if (start_ < end_) Carry({from, end_ - start_});
    start_ = end_ = 0;
    if (ended_ || !Fill()) {
      if (!carrying_) return std::nullopt;
      return Finished({});
    }
  }
}

// Reads what the input has next; false at its end or on a failed read.
bool LineReader::Fill() {
  beforeWaiting_();
  ssize_t count;
  do {
    count = read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count <= 0) {
    ended_ = true;
    if (count < 0) readError_ = errno;
    return false;
  }
  end_ = static_cast<std::size_t>(count);
  return true;
}

}  // namespace byteloom
