// Keeps the window's size fixed and its frame on the screen. The frame's size
// is known only once the window manager has framed the window, so the window
// is placed before it is shown, taking the frame as the client area, and once
// more when the frame's margins become known. Moves by the user are left alone.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace byteloom {

// TOOLKIT-MIMIC(measured on Qt 6.4): the resize increment the toolkit
// advertises on a fractional scale.
// Fixes the client area at `size`. The base size goes with it: where the
// toolkit scales by a fraction it advertises a resize increment of 2 native
// pixels, and a window manager honouring it would round an odd width down
// (429 to 428 at a scale of 1.5) on every later resize; a base size of the
// size itself makes the size exact.
void FixClientSize(QWidget& window, QSize size);

// TOOLKIT-MIMIC(measured on Qt 6.4): the size the toolkit last told the window manager.
// Gives a window fixed by FixClientSize its size again on a screen of another
// scale: the window manager holds the size in device pixels, as the toolkit
// last told it, and the window would keep the old screen's.
void RefitClientSize(QWidget& window);

class WindowPlacer : public QObject {
 public:
  // Places `window` at once, and again when the window manager's frame arrives.
  WindowPlacer(QWidget& window, QPoint wanted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget& window_;
  QPoint wanted_;
  QMargins placedWith_;
};

}  // namespace byteloom
