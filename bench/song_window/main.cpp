// The least window that draws text as Byteloom does: sized and placed like
// it, with two labels in the program's built-in Song face, loaded from the
// resources in Qt's plain way. The start-up benchmark takes it as the floor
// that any window drawing text pays (fontconfig, FreeType, HarfBuzz, the face).
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QFontDatabase::addApplicationFont(QStringLiteral(":/song_window/ByteloomSong.ttf"));
  QFont song(QStringLiteral("Byteloom Song"));
  song.setPixelSize(12);
  // Bitmaps, as Byteloom draws the face at scale 1.
  song.setStyleStrategy(QFont::NoAntialias);
  QApplication::setFont(song);
  QWidget window;
  window.setWindowTitle(QStringLiteral("song_window"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Decimal")));
  layout->addWidget(new QLabel(QStringLiteral("Big-endian hex")));
  window.move(652, 286);
  window.setFixedSize(286, 222);
  window.show();
  return application.exec();
}
