#include "accessibility/hover_help.h"

#include <QCoreApplication>

#include "layout/layout_strings.h"

namespace byteloom {
namespace hover {

QString CellText(const CellHelp& cell) {
  const QString side = cell.side == Side::BigEndian
                           ? QCoreApplication::translate("HoverHelp", "big-endian")
                           : QCoreApplication::translate("HoverHelp", "little-endian");
  const int first = cell.group * 4 + 1;
  const int halfFirst = cell.group < 2 ? 1 : 9;
  return QCoreApplication::translate("HoverHelp",
                                     "Click: selects digits %1 to %2 of the %3 field.\n"
                                     "Double click: selects digits %4 to %5, the half that "
                                     "holds them.")
      .arg(first)
      .arg(first + 3)
      .arg(side)
      .arg(halfFirst)
      .arg(halfFirst + 7);
}

QString FixedText(const FixedHelp& help) {
  QString text = Translated("HoverHelp", help.text);
  if (help.keys == FieldKeys::None) return text;
  text += QStringLiteral("\n") + Translated("HoverHelp", kFieldKeys);
  if (help.keys == FieldKeys::Hexadecimal) {
    text += QStringLiteral("\n") + Translated("HoverHelp", kHexadecimalKeys);
  }
  return text + QStringLiteral("\n") + Translated("HoverHelp", kPanelKey);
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

}  // namespace byteloom
