#include "help/hover_help.h"

#include <QCoreApplication>

#include "cell_reading.h"
#include "layout/layout_strings.h"
#include "spoken/spoken_digits.h"

namespace byteloom {
namespace hover {

namespace {

QString SideName(Side side) {
  return side == Side::BigEndian ? QCoreApplication::translate("HoverHelp", "big-endian")
                                 : QCoreApplication::translate("HoverHelp", "little-endian");
}

int FirstDigit(const CellHelp& cell) { return cell.group * 4 + 1; }
int FirstDigitOfHalf(const CellHelp& cell) { return cell.group < 2 ? 1 : 9; }

QString Digits(const FieldText& digits, DigitsFor digitsFor) {
  const QString shown = QString::fromStdU16String(digits);
  return digitsFor == DigitsFor::Speech ? SpokenDigits(shown) : shown;
}

}  // namespace

QString CellText(const CellHelp& cell) {
  const int first = FirstDigit(cell);
  const int halfFirst = FirstDigitOfHalf(cell);
  return QCoreApplication::translate("HoverHelp",
                                     "Click: selects digits %1 to %2 of the %3 field.\n"
                                     "Double click: selects digits %4 to %5, the half that "
                                     "holds them.")
      .arg(first)
      .arg(first + 3)
      .arg(SideName(cell.side))
      .arg(halfFirst)
      .arg(halfFirst + 7);
}

QString CellReadingText(const CellHelp& cell, std::int64_t value, DigitsFor digitsFor) {
  const FieldRole field =
      cell.side == Side::BigEndian ? FieldRole::HexBigEndian : FieldRole::HexLittleEndian;
  const CellReading reading = ReadCell(field, cell.group, value);
  const int first = FirstDigit(cell);
  const int halfFirst = FirstDigitOfHalf(cell);
  //: %3 and %8 are the digits as the field shows them, %5 and %9 what they
  //: hold as unsigned integers; %4 is the field's byte order.
  return QCoreApplication::translate("HoverHelp",
                                     "Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to "
                                     "%7: %8, the 32-bit %4 value %9.")
      .arg(QString::number(first), QString::number(first + 3),
           Digits(reading.groupDigits, digitsFor), SideName(cell.side),
           QString::number(reading.groupValue), QString::number(halfFirst),
           QString::number(halfFirst + 7), Digits(reading.halfDigits, digitsFor),
           QString::number(reading.halfValue));
}

QString FixedText(const FixedHelp& help) {
  return (QStringList{Translated("HoverHelp", help.text)} << FieldKeyLines(help.keys))
      .join(QLatin1Char('\n'));
}

QStringList FieldKeyLines(FieldKeys keys) {
  if (keys == FieldKeys::None) return {};
  QStringList lines{Translated("HoverHelp", kFieldKeys)};
  if (keys == FieldKeys::Hexadecimal) lines << Translated("HoverHelp", kHexadecimalKeys);
  return lines << Translated("HoverHelp", kPanelKey);
}

}  // namespace hover

void SetHoverHelp(std::span<QWidget* const> components) {
  // Every name is in the layout: the tables check so while compiling.
  for (const hover::FixedHelp& help : hover::kFixedHelp) {
    components[layout::ComponentIndex(help.component)]->setToolTip(hover::FixedText(help));
  }
  for (const hover::CellHelp& cell : hover::kCellHelp) {
    components[layout::ComponentIndex(cell.component)]->setToolTip(hover::CellText(cell));
  }
}

void ShowCellReadings(std::span<QWidget* const, hover::kCellHelp.size()> cells,
                      std::int64_t value) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const hover::CellHelp& cell = hover::kCellHelp[i];
    cells[i]->setToolTip(hover::CellText(cell) + QLatin1Char('\n') +
                         hover::CellReadingText(cell, value, hover::DigitsFor::Sight));
    cells[i]->setAccessibleDescription(
        hover::CellReadingText(cell, value, hover::DigitsFor::Speech));
  }
}

}  // namespace byteloom
