#include "widgets/field_clipboard.h"

#include <QString>

#include <string_view>

namespace byteloom {

FieldText PastableClipboardText(const QMimeData& data, std::size_t room) {
  // "text/plain;charset=utf-8" (GTK and Qt programs, every Wayland client)
  // comes as the bytes its owner sent; plain "text/plain" is decoded into a
  // QString first, twice the bytes again, for a field that keeps 20 characters.
  const QByteArray utf8 = data.data(QStringLiteral("text/plain;charset=utf-8"));
  if (!utf8.isEmpty()) {
    return PastableTextFromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                                room);
  }
  if (!data.hasText()) return {};
  const QString text = data.text();
  return PastableText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<std::size_t>(text.size())),
                      room);
}

}  // namespace byteloom
