// What `byteloom --print TEXT` writes: the three forms of TEXT's value, read
// by the decimal field's commit, or a message saying the text is no number.
// Plain C++ on the field rules, so the window and a display play no part.
#pragma once

#include <string>

#include "entry_field.h"

namespace byteloom {

struct PrintedForms {
  int exitCode;        // 0, or 2 for a text the commit rejects
  std::string output;  // decimal, big-endian and little-endian lines
  std::string error;   // UTF-8, control and invisible characters escaped
};

// `text` is the argument as the field would hold it, so a character beyond
// ASCII is rejected exactly as in the field. Empty text is 0, as in the window.
PrintedForms PrintForms(const FieldText& text);

}  // namespace byteloom
