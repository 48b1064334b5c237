// Tooltips in lines of a readable width: a tooltip's plain text is broken
// into lines where its language allows (between words, between Chinese
// characters) and shown as rich text whose lines are spaced so that the tails
// of one clear the next. The widget keeps its plain tooltip, which screen
// readers read as before.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

namespace byteloom {

// The lines of `text` wrapped at `width` pixels of `font`: each paragraph
// (line of `text`) on lines of its own, a word wider than `width` broken
// anywhere, no line ending in a space.
QStringList WrappedLines(const QString& text, const QFont& font, int width);

// `text` wrapped as WrappedLines does, as the rich text of a tooltip whose
// lines Qt neither joins nor breaks again.
QString ShapedToolTip(const QString& text, const QFont& font, int width);

// Shows the tooltip of every widget of the application shaped, at a width
// for the screen it shows on. Installed on the application object.
class ToolTipShaper : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace byteloom
