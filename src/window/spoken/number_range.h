// The range a number may lie in, as a field's note for a number beyond it and
// the command line's message both say it. Plain C++: the command line's
// reader, which has no Qt, takes the English text for JSON.
#pragma once

// The texts are marked for Qt's translation tools, which read this marker;
// without Qt it gives the English text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace byteloom {

// Marked among the command line's texts, which say it most.
//: The range a number lies beyond, after "out of range:", on the command line
//: and in a field's note.
inline constexpr const char* kNumberRange = QT_TRANSLATE_NOOP(
    "CommandLine",
    "a decimal number lies from -9223372036854775808 to 9223372036854775807, a hexadecimal "
    "one has up to 16 digits");

}  // namespace byteloom
