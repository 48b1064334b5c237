// The application object: the title, and one place where an error that
// escapes an event handler is shown to the user before the program goes on.
#pragma once

#include <QApplication>

namespace byteloom {

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void ShowError(const QString& message);
};

}  // namespace byteloom
