#include "spoken/spoken_digits.h"

#include <QCoreApplication>

#include "spoken_hex.h"

namespace byteloom {
namespace {

// The words SpokenHexText puts the parts together with. The count is a
// numerus form, so each language words it in the form its count takes.
//: A run of zeros said as a count, 4 to 16 of them.
constexpr const char* kZeros = QT_TRANSLATE_N_NOOP("SpokenDigits", "%n zeros");
//: Between the zeros counted and the digits said one by one.
constexpr const char* kThen = QT_TRANSLATE_NOOP("SpokenDigits", ", then ");
//: The hexadecimal letters (of A to F) that the language's voice reads as a
//: word when another digit follows them, written together: each then takes a
//: comma behind it. English reads a lone A as the article; Portuguese reads E
//: as "and" ("AE").
constexpr const char* kPausedLetters = QT_TRANSLATE_NOOP("SpokenDigits", "A");

std::u16string TranslatedWords(const char* english) {
  return QCoreApplication::translate("SpokenDigits", english).toStdU16String();
}

std::u16string CountedZeros(std::size_t count) {
  return QCoreApplication::translate("SpokenDigits", kZeros, nullptr, static_cast<int>(count))
      .toStdU16String();
}

}  // namespace

QString SpokenDigits(const QString& hex) {
  const std::u16string then = TranslatedWords(kThen);
  const std::u16string paused = TranslatedWords(kPausedLetters);
  return QString::fromStdU16String(
      SpokenHexText(hex.toStdU16String(), {CountedZeros, then, paused}));
}

}  // namespace byteloom
