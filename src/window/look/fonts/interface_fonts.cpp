#include "look/fonts/interface_fonts.h"

#include <QApplication>

#include "look/fonts/fonts.h"

namespace byteloom {
namespace {

// TOOLKIT-MIMIC(measured on Qt 6.4): QTipLabel is a private class, matched by its name.
// Qt's names of the widget classes that draw a tooltip and a menu.
constexpr const char* kToolTipClass = "QTipLabel";
constexpr const char* kMenuClass = "QMenu";

struct DesktopFonts {
  QFont toolTip;
  QFont menu;
};

// Read once, while the application's fonts are still the platform theme's: a
// class the theme names no font for takes the theme's general font.
const DesktopFonts& Desktop() {
  static const DesktopFonts fonts{WithBuiltInFallback(QApplication::font(kToolTipClass)),
                                  WithBuiltInFallback(QApplication::font(kMenuClass))};
  return fonts;
}

}  // namespace

void ReadDesktopFonts() { Desktop(); }

void SetApplicationFonts(const QFont& form) {
  const DesktopFonts& desktop = Desktop();
  QApplication::setFont(form);
  QApplication::setFont(desktop.toolTip, kToolTipClass);
  QApplication::setFont(desktop.menu, kMenuClass);
}

}  // namespace byteloom
