// Gives the window, its components and the application's own popups (tooltips,
// menus, message boxes) the fonts for the device pixel ratio of the screen the
// window stands on, and its pictures the sizes for it; again whenever the
// window moves to a screen of another ratio.
#pragma once

#include <QObject>
#include <QWidget>

#include <utility>
#include <vector>

#include "form/form_builder.h"
#include "layout/form_layout.h"

namespace byteloom {

class ScreenLook : public QObject {
 public:
  ScreenLook(QWidget& window, const BuiltComponents& built);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget& window_;
  std::vector<std::pair<QWidget*, layout::FontRole>> texts_;
  qreal appliedRatio_ = 0;
};

}  // namespace byteloom
