// What a paste into a field reads from the clipboard, asked of its owner in as
// few requests as the answer needs: the list of formats once, then the one
// format chosen from it. The toolkit waits for each answer up to its clipboard
// timeout, so an owner that never answers costs one wait, not one for every
// format tried.
#pragma once

#include <QMimeData>

#include <cstddef>

#include "field_editing.h"

namespace byteloom {

// The pastable text (PastableText's rule) of at most `room` units: from the
// UTF-8 bytes where the owner offers them, else from its plain text; nothing
// when the owner lists no format (it has none, or did not answer).
FieldText PastableClipboardText(const QMimeData& data, std::size_t room);

}  // namespace byteloom
