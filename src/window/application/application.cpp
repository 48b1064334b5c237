#include "application/application.h"

#include <QMessageBox>

#include <exception>

#include "screen_reader/screen_reader_setup.h"
#include "help/tooltip_shape.h"
#include "look/fonts/fonts.h"
#include "look/fonts/interface_fonts.h"
#include "layout/form_layout.h"
#include "layout/layout_strings.h"
#include "application/user_language.h"

namespace byteloom {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  const QString title = FromUtf8(layout::kTitle);
  setApplicationName(title);
  setApplicationDisplayName(title);
  setDesktopFileName(QStringLiteral(BYTELOOM_APP_ID));
  LoadUserLanguage();
  ReadDesktopFonts();
  // TOOLKIT-MIMIC(measured on Qt 6.4): a widget's first layout comes before its own font.
  // The built-in Song face from the start: a widget lays out its first text
  // before it takes its own font, and the system's default face would be
  // loaded for that alone.
  // ScreenLook fits it to the window's screen once there is a window.
  SetApplicationFonts(FormFont(devicePixelRatio()));
  InstallAccessibleInterfaces();
  installEventFilter(new ToolTipShaper(this));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowError(tr("Unknown error"));
  }
  return false;
}

void Application::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok,
                  activeWindow());
  box.setObjectName(QStringLiteral("errorBox"));
  box.exec();
}

}  // namespace byteloom
