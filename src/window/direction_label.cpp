#include "direction_label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "form_layout.h"

namespace byteloom {
namespace {

const QString kDownArrow = QStringLiteral("\u2B07");  // typed in decimal, flowing to hexadecimal
const QString kUpArrow = QStringLiteral("\u2B06");    // typed in hexadecimal, flowing to decimal

// A font that holds both arrows, sized so that the arrow's ink, not the
// font's line box, is as high as the layout asks.
QFont ArrowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans")});
  font.setPixelSize(layout::kIndicatorPixels);
  const int inkHeight = QFontMetrics(font).tightBoundingRect(kDownArrow).height();
  if (inkHeight > 0) font.setPixelSize(layout::kIndicatorPixels * layout::kIndicatorPixels / inkHeight);
  return font;
}

}  // namespace

DirectionLabel::DirectionLabel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(ArrowFont());
}

QString DirectionLabel::symbol() const {
  if (caption_ == QStringLiteral("6")) return kDownArrow;
  if (caption_ == QStringLiteral("5")) return kUpArrow;
  return caption_;
}

void DirectionLabel::SetCaption(const FieldText& caption) {
  const QString next = QString::fromStdU16String(caption);
  if (next == caption_) return;
  caption_ = next;
  fitToSymbol();
  update();
  // A screen reader hears a name that follows the caption.
  QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
}

void DirectionLabel::fitToSymbol() {
  const QRect ink = QFontMetrics(font()).tightBoundingRect(symbol());
  resize(std::max(1, ink.width()), std::max(1, ink.height()));
}

void DirectionLabel::paintEvent(QPaintEvent*) {
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  // Draw the ink, not the font's line box, from the top-left corner.
  const QRect ink = QFontMetrics(font()).tightBoundingRect(symbol());
  painter.drawText(QPoint(-ink.left(), -ink.top()), symbol());
}

}  // namespace byteloom
