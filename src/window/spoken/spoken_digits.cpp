#include "spoken/spoken_digits.h"

#include <QCoreApplication>

#include "spoken_hex.h"

namespace byteloom {
namespace {

// The words SpokenHexText puts the parts together with.
//: A run of zeros said as a count, never fewer than 4.
constexpr const char* kZeros = QT_TRANSLATE_NOOP("SpokenDigits", "%1 zeros");
//: Between the zeros counted and the digits said one by one.
constexpr const char* kThen = QT_TRANSLATE_NOOP("SpokenDigits", ", then ");

std::u16string TranslatedWords(const char* english) {
  return QCoreApplication::translate("SpokenDigits", english).toStdU16String();
}

}  // namespace

QString SpokenDigits(const QString& hex) {
  const std::u16string zeros = TranslatedWords(kZeros);
  const std::u16string then = TranslatedWords(kThen);
  return QString::fromStdU16String(SpokenHexText(hex.toStdU16String(), {zeros, then}));
}

}  // namespace byteloom
