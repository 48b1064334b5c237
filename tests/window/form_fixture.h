// Shared pieces of the window tests: a freshly built, shown and active window,
// and the way each test class joins the window tests' program.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>

#include "layout/form_layout.h"
#include "form/main_form.h"
#include "gui_test_registry.h"

namespace byteloom::testing {

// Builds the window the way start-up does; every test starts from zero.
class FormFixture {
 public:
  bool Open() {
    CurrentValue = 0;
    form_ = std::make_unique<TfrmMain>();
    frmMain = form_.get();
    form_->show();
    return QTest::qWaitForWindowActive(form_.get());
  }
  void Close() {
    frmMain = nullptr;
    form_.reset();
  }
  TfrmMain& operator*() const { return *form_; }
  TfrmMain* operator->() const { return form_.get(); }
  TfrmMain* get() const { return form_.get(); }
  // One of the window's fields by its object name; never null: a name the
  // window lacks ends the tests, saying which.
  LineField* Field(const QString& name) const {
    auto* field = form_->findChild<LineField*>(name);
    if (field == nullptr) qFatal("no field %s in the window", qPrintable(name));
    return field;
  }

  // Real mouse events through the window, at client coordinates.
  void Click(QPoint at) const { QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, at); }
  void DoubleClick(QPoint at) const {
    QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {}, at);
  }

 private:
  std::unique_ptr<TfrmMain> form_;
};

inline QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
inline void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// Opens the field's context menu, hands it to `use` while it is up, then closes it.
inline void WithContextMenu(LineField& field, const std::function<void(QMenu&)>& use) {
  bool shown = false;
  QTimer::singleShot(0, &field, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    shown = true;
    use(*menu);
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(&field, &event);
  QTRY_VERIFY(shown);
}

// A desktop theme's palette: its fields' ground, its windows' ground and its
// text colour.
inline QPalette ThemePalette(const QColor& field, const QColor& window, const QColor& text) {
  QPalette palette(window);
  palette.setColor(QPalette::Base, field);
  for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(role, text);
  }
  return palette;
}

// The families of the tooltips' and menus' font in English: the face of the
// desktop's interface font, then the built-in face. (The offscreen platform's
// theme names no font for tooltips or menus: they take the desktop's general
// font.)
inline QStringList DesktopFamiliesWithBuiltIn() {
  return {QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family(),
          QStringLiteral("Byteloom Song")};
}

inline const layout::Component& ComponentNamed(std::string_view name) {
  const layout::Component* component = layout::FindComponent(name);
  if (component == nullptr) qFatal("no component %s in the layout", std::string(name).c_str());
  return *component;
}

// A point on a cell: on the strip above its field.
inline QPoint CellPoint(const QString& cell) {
  const auto& rect = ComponentNamed(cell.toStdString()).rect;
  return {rect.left + rect.width / 2, rect.top + 4};
}

inline QAccessibleInterface* InterfaceOf(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return accessible;
}

// What a widget draws, one 32-bit pixel a device pixel.
inline QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The device pixels that a logical rectangle covers whole.
inline QRect CoveredPixels(const QRect& rect, qreal ratio) {
  return QRect(QPoint(static_cast<int>(std::ceil(rect.left() * ratio)),
                      static_cast<int>(std::ceil(rect.top() * ratio))),
               QPoint(static_cast<int>(std::floor((rect.right() + 1) * ratio)) - 1,
                      static_cast<int>(std::floor((rect.bottom() + 1) * ratio)) - 1));
}

}  // namespace byteloom::testing
