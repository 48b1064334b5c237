// What a paste into a field reads from the clipboard.
#pragma once

#include <QMimeData>

#include <cstddef>

#include "field_editing.h"

namespace byteloom {

// The pastable text of `data` for a field with `room` units left, read from
// the UTF-8 bytes where the owner offers them, else from the decoded text.
FieldText PastableClipboardText(const QMimeData& data, std::size_t room);

}  // namespace byteloom
