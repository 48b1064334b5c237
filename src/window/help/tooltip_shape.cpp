#include "help/tooltip_shape.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>
#include <QWidget>

#include "help/tooltip_width.h"
#include "layout/form_layout.h"

namespace byteloom {
namespace {

QString WithoutTrailingSpaces(QString line) {
  while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
  return line;
}

// TOOLKIT-MIMIC(measured on Qt 6.4): the margins of the private QTipLabel.
// How much wider a tooltip is than its text: Qt's tooltip label keeps a
// margin of one pixel more than the style's frame on either side, and as much
// again goes to its indent and to rounding (measured: 8 px with Fusion).
int ToolTipFrameWidth(const QWidget& widget) {
  const int labelMargin = 1 + widget.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
  return 4 * labelMargin;
}

void ShowShapedToolTip(QWidget& widget, const QPoint& globalPos) {
  const QScreen* screen = QGuiApplication::screenAt(globalPos);
  if (screen == nullptr) screen = widget.screen();
  const QFont font = QToolTip::font();
  const int width = TooltipTextWidth(QFontMetrics(font).averageCharWidth(),
                                     ToolTipFrameWidth(widget), screen->geometry().width());
  QToolTip::showText(globalPos, ShapedToolTip(widget.toolTip(), font, width), &widget, {},
                     widget.toolTipDuration());
}

}  // namespace

QStringList WrappedLines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    if (paragraph.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << WithoutTrailingSpaces(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
  }
  return lines;
}

QString ShapedToolTip(const QString& text, const QFont& font, int width) {
  QStringList lines = WrappedLines(text, font, width);
  for (QString& line : lines) line = line.toHtmlEscaped();
  // Lines kept as they are (white-space: pre): Qt would otherwise wrap a
  // rich-text tooltip again at a width of its own.
  return QStringLiteral("<p style=\"white-space:pre; line-height:%1%\">%2</p>")
      .arg(QString::number(layout::kTooltipLines.lineHeightPercent),
           lines.join(QStringLiteral("<br>")));
}

bool ToolTipShaper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
  auto& widget = static_cast<QWidget&>(*watched);
  // Without a tooltip Qt's own handling hides the one shown.
  if (widget.toolTip().isEmpty()) return false;
  ShowShapedToolTip(widget, static_cast<QHelpEvent*>(event)->globalPos());
  return true;
}

}  // namespace byteloom
