/* The job of `byteloom --print` for well-formed input, written as a plain C
 * loop: signed decimal values, one a line, read from standard input in
 * blocks, parsed and written by hand into one output buffer. It checks
 * nothing but the digits, so it is the pace a reader that also checks every
 * line is measured against. "c_loop be" writes the big-endian form of each
 * value, "c_loop" its decimal, big-endian and little-endian forms. */
#include <stdint.h>
#include <string.h>
#include <unistd.h>

enum { kBlock = 64 * 1024, kLongestOut = 64 };

static char input[kBlock];
static char output[kBlock + 4 * kLongestOut];
static size_t outputUsed;

static const char kHex[] = "0123456789ABCDEF";

static int WriteAll(const char* at, size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDOUT_FILENO, at, size);
    if (written <= 0) return 0;
    at += written;
    size -= (size_t)written;
  }
  return 1;
}

static void PutHex(uint64_t bits) {
  char* out = output + outputUsed;
  for (int i = 15; i >= 0; --i) {
    out[i] = kHex[bits & 0xF];
    bits >>= 4;
  }
  out[16] = '\n';
  outputUsed += 17;
}

static void PutDecimal(int64_t value) {
  char digits[24];
  char* first = digits + sizeof digits;
  uint64_t magnitude = value < 0 ? 0 - (uint64_t)value : (uint64_t)value;
  do {
    *--first = (char)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  const size_t length = (size_t)(digits + sizeof digits - first);
  memcpy(output + outputUsed, first, length);
  output[outputUsed + length] = '\n';
  outputUsed += length + 1;
}

static uint64_t Reversed(uint64_t bits) { return __builtin_bswap64(bits); }

static void PutLine(const char* at, const char* end, int threeForms) {
  int negative = 0;
  if (at < end && *at == '-') {
    negative = 1;
    ++at;
  }
  uint64_t magnitude = 0;
  for (; at < end; ++at) magnitude = magnitude * 10 + (uint64_t)(*at - '0');
  const uint64_t bits = negative ? 0 - magnitude : magnitude;
  if (threeForms) PutDecimal((int64_t)bits);
  PutHex(bits);
  if (threeForms) PutHex(Reversed(bits));
}

int main(int argc, char** argv) {
  const int threeForms = !(argc > 1 && strcmp(argv[1], "be") == 0);
  char line[kLongestOut];
  size_t carried = 0;
  ssize_t count;
  while ((count = read(STDIN_FILENO, input, sizeof input)) > 0) {
    const char* at = input;
    const char* const end = input + count;
    const char* newline;
    while ((newline = memchr(at, '\n', (size_t)(end - at))) != NULL) {
      if (carried > 0) {
        memcpy(line + carried, at, (size_t)(newline - at));
        PutLine(line, line + carried + (size_t)(newline - at), threeForms);
        carried = 0;
      } else {
        PutLine(at, newline, threeForms);
      }
      at = newline + 1;
      if (outputUsed >= kBlock) {
        if (!WriteAll(output, outputUsed)) return 1;
        outputUsed = 0;
      }
    }
    memcpy(line + carried, at, (size_t)(end - at));
    carried += (size_t)(end - at);
  }
  return WriteAll(output, outputUsed) ? 0 : 1;
}
