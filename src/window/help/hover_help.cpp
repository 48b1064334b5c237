#include "help/hover_help.h"

#include <QCoreApplication>

#include <optional>
#include <string>

#include "cell_reading.h"
#include "float_reading.h"
#include "layout/keyboard_table.h"
#include "layout/layout_strings.h"
#include "spoken/spoken_digits.h"

namespace byteloom {
namespace hover {

namespace {

QString SideName(FieldRole field) {
  return field == FieldRole::HexBigEndian
             ? QCoreApplication::translate("HoverHelp", "big-endian")
             : QCoreApplication::translate("HoverHelp", "little-endian");
}

// Counted from 1, as the tooltips count digits.
int FirstDigit(const layout::Cell& cell) { return layout::GroupStart(cell) + 1; }
int FirstDigitOfHalf(const layout::Cell& cell) { return layout::HalfStart(cell) + 1; }

QString Digits(const FieldText& digits, DigitsFor digitsFor) {
  const QString shown = QString::fromStdU16String(digits);
  return digitsFor == DigitsFor::Speech ? SpokenDigits(shown) : shown;
}

// A sign as a word: a voice drops the "-" of "-inf" and of "e-322", and the
// listener would hear another number.
QString SpokenMinus(const QString& said) {
  //: How a screen reader hears a negative reading or exponent.
  return QCoreApplication::translate("HoverHelp", "minus %1").arg(said);
}

// A decimal fraction's point as the language's voice reads it: many drop a
// bare "." or say another word for it, and 8.45 would be heard as 845.
QString WithSpokenPoint(QString number) {
  //: The decimal point of a reading such as 8.45 as a screen reader should
  //: hear it: the language's own separator (",") where its voice drops "."
  //: or misreads it, or a word for it.
  return number.replace(QLatin1Char('.'), QCoreApplication::translate("HoverHelp", "."));
}

// A floating-point reading: as written, or as a screen reader should hear
// it: its signs said as words, an exponent as a power of ten ("1.26 times 10
// to the power minus 321"), a NaN's payload digit by digit ("nan with
// payload 8, then 12 zeros").
QString FloatDigits(const std::string& text, DigitsFor digitsFor) {
  QString shown = QString::fromStdString(text);
  if (digitsFor == DigitsFor::Sight) return shown;
  const bool negative = shown.startsWith(QLatin1Char('-'));
  if (negative) shown.remove(0, 1);
  QString said = WithSpokenPoint(shown);
  const qsizetype payload = shown.indexOf(QLatin1String("(0x"));
  const qsizetype exponent = shown.indexOf(QLatin1Char('e'));
  if (payload >= 0) {
    //: How a screen reader hears a NaN: %1 is "nan", %2 its payload's
    //: hexadecimal digits said one by one.
    said = QCoreApplication::translate("HoverHelp", "%1 with payload %2")
               .arg(shown.left(payload), SpokenDigits(shown.mid(payload + 3).chopped(1)));
  } else if (exponent >= 0) {
    // "e-07": the power's sign as a word, without its leading zeros.
    QString power = shown.mid(exponent + 1);
    const bool negativePower = power.startsWith(QLatin1Char('-'));
    power.remove(0, 1);
    while (power.size() > 1 && power.startsWith(QLatin1Char('0'))) power.remove(0, 1);
    //: How a screen reader hears a reading with an exponent: %1 times 10 to
    //: the power %2.
    said = QCoreApplication::translate("HoverHelp", "%1 times 10 to the power %2")
               .arg(WithSpokenPoint(shown.left(exponent)),
                    negativePower ? SpokenMinus(power) : power);
  }
  return negative ? SpokenMinus(said) : said;
}

// `lines` over a field, its keys after them.
QString WithFieldKeys(const FixedHelp& help, QStringList lines) {
  const std::optional<FieldRole> field = layout::FindComponent(help.component)->field;
  if (field) lines << FieldKeyLines(*field);
  return lines.join(QLatin1Char('\n'));
}

// "0001 0010 0011 0100": the bits, most significant first.
QString BitGroups(std::uint16_t bits) {
  QString groups;
  for (int bit = 15; bit >= 0; --bit) {
    groups += QLatin1Char(((bits >> bit) & 1) != 0 ? '1' : '0');
    if (bit % 4 == 0 && bit > 0) groups += QLatin1Char(' ');
  }
  return groups;
}

}  // namespace

QString CellText(const layout::Cell& cell) {
  const int first = FirstDigit(cell);
  const int halfFirst = FirstDigitOfHalf(cell);
  return QCoreApplication::translate("HoverHelp",
                                     "Click: selects digits %1 to %2 of the %3 field.\n"
                                     "Double click: selects digits %4 to %5, the half that "
                                     "holds them.")
      .arg(first)
      .arg(first + layout::kCellDigits - 1)
      .arg(SideName(cell.field))
      .arg(halfFirst)
      .arg(halfFirst + layout::kHalfDigits - 1);
}

QString CellReadingText(const layout::Cell& cell, std::int64_t value, DigitsFor digitsFor) {
  const CellReading reading = ReadCell(cell.field, cell.group, value);
  const int first = FirstDigit(cell);
  const int halfFirst = FirstDigitOfHalf(cell);
  //: %3 and %8 are the digits as the field shows them, %5 and %9 what they
  //: hold as unsigned integers; %4 is the field's byte order.
  return QCoreApplication::translate("HoverHelp",
                                     "Digits %1 to %2: %3, the 16-bit %4 value %5; digits %6 to "
                                     "%7: %8, the 32-bit %4 value %9.")
      .arg(QString::number(first), QString::number(first + layout::kCellDigits - 1),
           Digits(reading.groupDigits, digitsFor), SideName(cell.field),
           QString::number(reading.groupValue), QString::number(halfFirst),
           QString::number(halfFirst + layout::kHalfDigits - 1),
           Digits(reading.halfDigits, digitsFor),
           QString::number(reading.halfValue));
}

QString CellBitsText(const layout::Cell& cell, std::int64_t value) {
  const CellReading reading = ReadCell(cell.field, cell.group, value);
  //: %1 is the cell's 16-bit value in binary, %2 its half's 32-bit value read
  //: as an IEEE-754 binary32 floating-point number.
  return QCoreApplication::translate("HoverHelp",
                                     "The 16-bit value in binary: %1; the 32-bit value read as "
                                     "binary32: %2.")
      .arg(BitGroups(reading.groupValue),
           QString::fromStdString(Binary32Text(reading.halfValue)));
}

QString ValueReadingText(std::int64_t value, DigitsFor digitsFor) {
  const auto bits = static_cast<std::uint64_t>(value);
  //: %1 is the value as an unsigned decimal, %2 its 64 bits read as an
  //: IEEE-754 binary64 floating-point number.
  return QCoreApplication::translate("HoverHelp", "Unsigned: %1; read as binary64: %2.")
      .arg(QString::number(bits), FloatDigits(Binary64Text(bits), digitsFor));
}

QString FixedText(const FixedHelp& help) {
  return WithFieldKeys(help, {Translated("HoverHelp", help.text)});
}

QString FixedTextWithReading(const FixedHelp& help, std::int64_t value) {
  return WithFieldKeys(help,
                       {Translated("HoverHelp", help.text), ValueReadingText(value, DigitsFor::Sight)});
}

QStringList FieldKeyLines(FieldRole field) {
  QStringList ownKeys;
  QStringList commands;
  for (const layout::KeyCommand& command : layout::kKeyCommands) {
    if (command.hoverHelp.empty() || !layout::WorksIn(command, field)) continue;
    QStringList& lines = command.action == layout::KeyAction::FieldOwn ? ownKeys : commands;
    lines << Translated("HoverHelp", command.hoverHelp);
  }
  return ownKeys << commands;
}

}  // namespace hover

void SetHoverHelp(std::span<QWidget* const> components) {
  // Every name is in the layout: the tables check so while compiling.
  for (const hover::FixedHelp& help : hover::kFixedHelp) {
    components[layout::ComponentIndex(help.component)]->setToolTip(hover::FixedText(help));
  }
  for (const layout::Cell& cell : layout::kCells) {
    components[layout::ComponentIndex(cell.component)]->setToolTip(hover::CellText(cell));
  }
}

void ShowCellReadings(std::span<QWidget* const> components, std::int64_t value) {
  for (const layout::Cell& cell : layout::kCells) {
    QWidget* widget = components[layout::ComponentIndex(cell.component)];
    widget->setToolTip(hover::CellText(cell) + QLatin1Char('\n') +
                       hover::CellReadingText(cell, value, hover::DigitsFor::Sight) +
                       QLatin1Char('\n') + hover::CellBitsText(cell, value));
    widget->setAccessibleDescription(
        hover::CellReadingText(cell, value, hover::DigitsFor::Speech));
  }
}

}  // namespace byteloom
