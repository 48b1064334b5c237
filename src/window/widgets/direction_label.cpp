#include "widgets/direction_label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "look/fonts/fonts.h"
#include "layout/form_layout.h"

namespace byteloom {
namespace {

const QString kDownArrow = QStringLiteral("\u2B07");  // typed in decimal, flowing to hexadecimal
const QString kUpArrow = QStringLiteral("\u2B06");    // typed in hexadecimal, flowing to decimal

// A font that holds both arrows, sized so that the arrow's ink, not the
// font's line box, is as high as the layout asks.
QFont ArrowFont() {
  QFont font = IndicatorFont();
  const int inkHeight = QFontMetrics(font).tightBoundingRect(kDownArrow).height();
  if (inkHeight > 0) font.setPixelSize(layout::kIndicatorPixels * layout::kIndicatorPixels / inkHeight);
  return font;
}

}  // namespace

// The pointer reaches the arrow, for its tooltip; a click on it does nothing
// and passes on to the window, as a plain widget ignores it.
DirectionLabel::DirectionLabel(QWidget* parent) : QWidget(parent) {
  setFont(ArrowFont());
}

QString DirectionLabel::Caption() const { return QString::fromStdU16String(CaptionOf(direction_)); }

QString DirectionLabel::Symbol() const {
  switch (direction_) {
    case Direction::FromDecimal:
      return kDownArrow;
    case Direction::FromHexadecimal:
      return kUpArrow;
    case Direction::None:
      break;
  }
  return {};
}

void DirectionLabel::ShowDirection(Direction direction) {
  if (direction == direction_) return;
  direction_ = direction;
  FitToSymbol();
  update();
  // A screen reader hears a name that follows the caption.
  QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
}

void DirectionLabel::FitToSymbol() {
  const QRect ink = QFontMetrics(font()).tightBoundingRect(Symbol());
  resize(std::max(1, ink.width()), std::max(1, ink.height()));
}

void DirectionLabel::paintEvent(QPaintEvent*) {
  if (direction_ == Direction::None) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  // Draw the ink, not the font's line box, from the top-left corner.
  const QRect ink = QFontMetrics(font()).tightBoundingRect(Symbol());
  painter.drawText(QPoint(-ink.left(), -ink.top()), Symbol());
}

}  // namespace byteloom
