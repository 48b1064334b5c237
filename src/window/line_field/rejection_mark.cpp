#include "line_field/rejection_mark.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>

#include "layout/form_layout.h"

namespace byteloom {

namespace {

// In every field a row of the ground parts the wave's lowest row from the
// focus line.
consteval bool WaveClearsFocusLine() {
  for (const layout::Component& component : layout::kComponents) {
    if (component.kind != layout::Kind::Edit) continue;
    const int focusLineTop = component.rect.height - layout::kFocusLine.thickness;
    const layout::RejectionMark& mark = layout::kRejectionMark;
    if (mark.waveTop + mark.waveHeight + 1 >= focusLineTop) return false;
  }
  return true;
}
static_assert(WaveClearsFocusLine(), "the rejection's wave would cover the focus line");
static_assert(layout::kRejectionMark.waveLength % 2 == 0, "a wave falls as far as it rises");

}  // namespace

QPolygonF RejectionWave(int textLeft, int textWidth) {
  QPolygonF wave;
  if (textWidth <= 0) return wave;
  const layout::RejectionMark& mark = layout::kRejectionMark;
  const qreal crest = mark.waveTop + 0.5;
  const qreal trough = crest + mark.waveHeight;
  const qreal halfWave = mark.waveLength / 2.0;
  // From the left edge of the text's first column, in a trough, to the right
  // edge of its last.
  const qreal left = textLeft;
  const qreal right = textLeft + textWidth;
  qreal x = left;
  bool inTrough = true;
  for (; x <= right; x += halfWave, inTrough = !inTrough) {
    wave << QPointF(x, inTrough ? trough : crest);
  }
  // The last slope ends at the text's last column, part of the way.
  const qreal past = x - right;  // how far before the next turn it ends
  if (past < halfWave) {
    const qreal towardsTurn = (halfWave - past) / halfWave * mark.waveHeight;
    wave << QPointF(right, inTrough ? crest + towardsTurn : trough - towardsTurn);
  }
  return wave;
}

void PaintRejectionMark(QWidget& field, int textLeft, int textWidth) {
  const QPolygonF wave = RejectionWave(textLeft, textWidth);
  if (wave.isEmpty()) return;
  QPainter painter(&field);
  const bool crisp = qFuzzyCompare(field.devicePixelRatioF(), 1.0);
  painter.setRenderHint(QPainter::Antialiasing, !crisp);
  // TOOLKIT-MIMIC(measured on Qt 6.4): the pixels the raster engine gives an aliased line.
  // Qt draws a one-pixel line without antialiasing on the pixels right of and
  // below its points: half a pixel back, it covers those whose centres it passes.
  if (crisp) painter.translate(-0.5, -0.5);
  QPen pen(field.palette().color(QPalette::Text), 1.0);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawPolyline(wave);
}

}  // namespace byteloom
