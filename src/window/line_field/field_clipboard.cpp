#include "line_field/field_clipboard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>

namespace byteloom {
namespace {

// GTK and Qt programs and every Wayland client offer the text as these bytes,
// which Qt hands over as they are; plain "text/plain" is decoded into a QString
// first, twice the bytes again, for a field that keeps 20 characters.
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString kPlainText = QStringLiteral("text/plain");

}  // namespace

FieldText PastableClipboardText(const QMimeData& data, std::size_t room) {
  // TOOLKIT-MIMIC(measured on Qt 6.4): how often the clipboard asks the owner for its formats.
  // The one request for the list: hasFormat() and text() would each ask again
  // while the list is empty.
  const QStringList formats = data.formats();
  if (formats.contains(kUtf8Text)) {
    const QByteArray utf8 = data.data(kUtf8Text);
    return PastableTextFromUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), room);
  }
  if (formats.contains(kPlainText)) {
    const QString text = data.text();
    return PastableText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                            static_cast<std::size_t>(text.size())),
                        room);
  }
  return {};
}

}  // namespace byteloom
