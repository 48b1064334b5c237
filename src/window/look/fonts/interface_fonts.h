// Tooltips and menus are not part of the window's fixed look: they are drawn
// in the desktop's own interface fonts, as the platform theme gives them, with
// the built-in Song face for the characters those fonts lack (a desktop
// without a Chinese font still draws the Chinese tooltips and menus).
#pragma once

#include <QFont>

namespace byteloom {

// Reads the desktop's fonts for tooltips and menus, while the application's
// fonts are still the platform theme's, and learns the faces their families
// resolve to. Called before the built-in faces are registered: registering
// empties Qt's font cache, and the desktop's faces, loaded only to learn their
// names, are let go of until a tooltip or menu draws with them.
void ReadDesktopFonts();

// Makes `form` the application's font, for the window and its dialogs, and
// gives tooltips and menus their desktop fonts again: setting the
// application's font drops the fonts of every widget class. The first call
// reads the desktop's fonts unless ReadDesktopFonts did, so it must come
// before anything else sets the application's font.
void SetApplicationFonts(const QFont& form);

}  // namespace byteloom
