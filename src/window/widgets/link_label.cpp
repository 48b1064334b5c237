#include "widgets/link_label.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "widgets/underline_gaps.h"

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): QLabel's own drawing of a plain text.
// The label's text drawn alone, in device pixels, as QLabel draws it.
QImage TextInk(const QLabel& label, qreal scale) {
  QImage ink((QSizeF(label.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  // With the ratio set, the painter takes the label's logical coordinates while the image holds
  // device pixels.
  ink.setDevicePixelRatio(scale);
  ink.fill(Qt::transparent);
  QPainter painter(&ink);
  painter.setFont(label.font());
  painter.setPen(Qt::black);
  label.style()->drawItemText(&painter, label.contentsRect(),
                              QStyle::visualAlignment(label.layoutDirection(), label.alignment()),
                              label.palette(), true, label.text());
  return ink;
}

}  // namespace

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  const int textWidth = std::min(fontMetrics().horizontalAdvance(text()), width());
  if (textWidth <= 0) return;
  // In device pixels: one logical pixel thick, with gaps of one logical pixel.
  const qreal scale = devicePixelRatioF();
  // A ratio of 1.25 gives 1 and 1.5 gives 2.
  const int pixel = std::max(1, static_cast<int>(std::lround(scale)));
  const QImage ink = TextInk(*this, scale);
  const int bottom = ink.height() - 1;
  QPainter painter(this);
  // Cancels the widget's scaling, so that the runs, measured in the image's device pixels, serve
  // as coordinates unchanged.
  painter.scale(1 / scale, 1 / scale);
  const QColor colour = palette().color(foregroundRole());
  for (const Run& run : UnderlineRuns(ink, static_cast<int>(std::lround(textWidth * scale)),
                                      bottom - pixel + 1, bottom, pixel)) {
    // In an image 30 rows high with pixel 2, this fills rows 28 and 29.
    painter.fillRect(run.left, bottom - pixel + 1, run.width, pixel, colour);
  }
}

}  // namespace byteloom
