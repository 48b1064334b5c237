/*
 * Gives the program its title and desktop identity, and turns an exception that escapes an event
 * handler into a modal message, after which the event loop goes on.
 */
#include "application.h"

#include <QMessageBox>

#include <exception>

#include "accessibility.h"
#include "form_layout.h"
#include "layout_text.h"

namespace byteloom {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  const QString title = FromUtf8(layout::kTitle);
  setApplicationName(title);
  setApplicationDisplayName(title);
  setDesktopFileName(QStringLiteral("org.example.Byteloom"));
  InstallAccessibleInterfaces();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    showError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    showError(QStringLiteral("Unknown error"));
  }
  // Reached only after an exception: the event is reported as not handled, and exec() has already
  // returned, so the user has closed the message.
  return false;
}

void Application::showError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok,
                  activeWindow());
  box.setObjectName(QStringLiteral("errorBox"));
  box.exec();
}

}  // namespace byteloom
