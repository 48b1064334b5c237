// Hexadecimal digits as a screen reader should say them, in the user's
// language: each character a word, long runs of zeros at either end counted
// ("12 zeros, then 1 2 3 4"), so no synthesizer reads them as a number.
#pragma once

#include <QString>

namespace byteloom {

// `hex` written for speech; empty for an empty text.
QString SpokenDigits(const QString& hex);

}  // namespace byteloom
