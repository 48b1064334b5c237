#include "widgets/spoken_digits.h"

#include <QCoreApplication>
#include <QStringList>

#include "spoken_hex.h"

namespace byteloom {
namespace {

QString ZeroCount(std::size_t zeros) {
  //: A run of zeros said as a count, never fewer than 4.
  return QCoreApplication::translate("SpokenDigits", "%1 zeros").arg(zeros);
}

}  // namespace

QString SpokenDigits(const QString& hex) {
  const SpokenHex spoken = SpeakHex(hex.toStdU16String());
  QStringList parts;
  if (spoken.leadingZeros > 0) parts << ZeroCount(spoken.leadingZeros);
  if (!spoken.digits.empty()) parts << QString::fromStdU16String(spoken.digits);
  if (spoken.trailingZeros > 0) parts << ZeroCount(spoken.trailingZeros);
  //: Between the zeros counted and the digits said one by one.
  return parts.join(QCoreApplication::translate("SpokenDigits", ", then "));
}

}  // namespace byteloom
