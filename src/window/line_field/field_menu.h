// The fields' context menu: QLineEdit's own, with the shortcuts that work in
// a field and a paste held to the field's limit, on its first item when a key
// opened it.
#pragma once

#include <QMenu>

#include <functional>

namespace byteloom {

// Names beside Cut, Copy and Paste the shortcuts that work here, and makes
// Paste run `paste` instead of QLineEdit's paste; `field` made the menu.
void AdaptFieldMenu(QMenu& menu, QObject& field, const std::function<void()>& paste);

// Puts a shown menu on its first item that can be chosen, as a menu opened by
// a key (the Menu key) starts: a screen reader then hears the menu open and
// the item it stands on, where it would hear nothing until Down.
void StartOnFirstItem(QMenu& menu);

}  // namespace byteloom
