#include "form/screen_look.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "look/fonts/fonts.h"
#include "look/fonts/interface_fonts.h"
#include "placement/window_placer.h"
#include "widgets/picture_label.h"

namespace byteloom {

ScreenLook::ScreenLook(QWidget& window, const BuiltComponents& built) : QObject(&window), window_(window) {
  for (std::size_t i = 0; i < layout::kComponents.size(); ++i) {
    const layout::Component& component = layout::kComponents[i];
    if (component.kind != layout::Kind::Indicator) texts_.emplace_back(built.At(i), component.font);
  }
  Apply();
  window.installEventFilter(this);
}

bool ScreenLook::eventFilter(QObject* watched, QEvent* event) {
  // The native window, and with it the screen's signal, exists from the first show.
  if (watched == &window_ && event->type() == QEvent::Show) {
    window_.removeEventFilter(this);
    connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenLook::Apply);
    Apply();
  }
  return false;
}

void ScreenLook::Apply() {
  const qreal ratio = window_.devicePixelRatioF();
  if (qFuzzyCompare(ratio, appliedRatio_)) return;
  appliedRatio_ = ratio;
  const QFont form = FormFont(ratio);
  // Setting the application's font notifies every widget, even when it is the
  // one start-up gave it already.
  if (QApplication::font() != form) SetApplicationFonts(form);
  window_.setFont(form);
  for (const auto& [widget, role] : texts_) widget->setFont(FontFor(role, ratio));
  for (PictureLabel* picture : window_.findChildren<PictureLabel*>()) picture->ShowPicture();
  // TOOLKIT-MIMIC(measured on Qt 6.4): the size hints sent again (window_placer.h).
  RefitClientSize(window_);
}

}  // namespace byteloom
