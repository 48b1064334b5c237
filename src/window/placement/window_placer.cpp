#include "placement/window_placer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "placement/placement_rule.h"

namespace byteloom {
namespace {

ScreenRect ToScreenRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// The primary screen first, as the placement rule expects.
std::vector<ScreenAreas> Screens() {
  std::vector<ScreenAreas> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) {
    screens.push_back({ToScreenRect(primary->geometry()), ToScreenRect(primary->availableGeometry())});
  }
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen == primary) continue;
    screens.push_back({ToScreenRect(screen->geometry()), ToScreenRect(screen->availableGeometry())});
  }
  return screens;
}

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

void FixClientSize(QWidget& window, QSize size) {
  window.setFixedSize(size);
  window.setBaseSize(size);
}

void RefitClientSize(QWidget& window) {
  const QSize size = window.minimumSize();
  if (size != window.maximumSize()) return;  // not a fixed size
  // TOOLKIT-MIMIC(measured on Qt 6.4): a resize that resends the window's size hints.
  // The toolkit tells the window manager a fixed size only when it changes:
  // a pixel more, then the size itself, tells it once more at this scale.
  FixClientSize(window, size + QSize(1, 1));
  FixClientSize(window, size);
}

WindowPlacer::WindowPlacer(QWidget& window, QPoint wanted)
    : QObject(&window), window_(window), wanted_(wanted), placedWith_(FrameMargins(window)) {
  Place();
  window.installEventFilter(this);
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
    // Placed again once the window manager's frame is known, and no more:
    // afterwards the window stays where its user or the window manager puts
    // it, whatever the frame measures on another screen's scale.
    const QMargins margins = FrameMargins(window_);
    if (placedWith_.isNull() && margins != placedWith_) {
      placedWith_ = margins;
      Place();
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowPlacer::Place() {
  const FrameEdges edges = CountedFrameEdges(
      {placedWith_.left(), placedWith_.top(), placedWith_.right(), placedWith_.bottom()});
  const QSize frame =
      window_.size().grownBy(QMargins(edges.left, edges.top, edges.right, edges.bottom));
  const std::vector<ScreenAreas> screens = Screens();
  const ScreenPoint corner =
      PlaceWindow({wanted_.x(), wanted_.y()}, frame.width(), frame.height(), screens);
  // TOOLKIT-MIMIC(measured on Qt 6.4): the frame read before the move, an order the move relies on.
  // The window's handle reads the frame it was just given before the move:
  // where it has not yet, the toolkit hands the window manager the client's
  // place for the frame's, and the window lands a title bar too low.
  if (const QWindow* handle = window_.windowHandle()) handle->frameMargins();
  window_.move(corner.x, corner.y);
}

}  // namespace byteloom
