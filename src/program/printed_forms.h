// What `byteloom --print TEXT` writes: the three forms of TEXT's value, read
// by the decimal field's commit, or a message saying the text is no number or
// a number beyond the 64-bit range.
// Plain C++ on the field rules, so the window and a display play no part.
#pragma once

#include <string>

#include "entry_field.h"

// The messages are marked for Qt's translation tools, which read this marker;
// this layer itself has no Qt, and takes the English text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace byteloom {

// What --print says of a text it rejects; %1 stands for the quoted text.
inline constexpr const char* kNotANumber =
    QT_TRANSLATE_NOOP("CommandLine", "byteloom: %1 is not a decimal number");
inline constexpr const char* kOutOfRange = QT_TRANSLATE_NOOP(
    "CommandLine",
    "byteloom: %1 is out of range: a decimal number lies from -9223372036854775808 to "
    "9223372036854775807, a hexadecimal one has up to 16 digits");

struct PrintedForms {
  int exitCode;        // 0, or 2 for a text the commit rejects
  std::string output;  // decimal, big-endian and little-endian lines
  const char* message = nullptr;  // for a rejected text: kNotANumber or kOutOfRange
  // The rejected text as the message quotes it: UTF-8, control and invisible
  // characters escaped.
  std::string quoted = {};
};

// `text` is the argument as the field would hold it, so a character beyond
// ASCII is rejected exactly as in the field. Empty text is 0, as in the window.
PrintedForms PrintForms(const FieldText& text);

}  // namespace byteloom
