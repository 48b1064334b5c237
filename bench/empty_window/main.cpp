// An empty top-level window, sized and placed like Byteloom's, so that the
// start-up benchmark can tell Qt's own cost from the program's.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("empty_window"));
  window.move(652, 286);
  // Fixed like Byteloom's, so the window manager treats both windows alike.
  window.setFixedSize(286, 222);
  window.show();
  return application.exec();
}
