// The fields' context menu: QLineEdit's own, with the shortcuts that work in
// a field and a paste held to the field's limit.
#pragma once

#include <QMenu>

#include <functional>

namespace byteloom {

// Names beside Cut, Copy and Paste the shortcuts that work here, and makes
// Paste run `paste` instead of QLineEdit's paste; `field` made the menu.
void AdaptFieldMenu(QMenu& menu, QObject& field, const std::function<void()>& paste);

}  // namespace byteloom
