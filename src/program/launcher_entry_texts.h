// The launcher entry's texts (data/org.example.Byteloom.desktop), marked for
// translation here so that they live in the program's translation files with
// its other texts. Nothing in the program shows them: the build reads their
// translations into the installed launcher entry
// (data/translate_desktop_entry.cmake), and fails if the entry says a text
// that is not here.
#pragma once

#include <QtGlobal>

namespace byteloom::launcher_entry {

inline constexpr const char* kName = QT_TRANSLATE_NOOP("LauncherEntry", "Byteloom");
inline constexpr const char* kGenericName = QT_TRANSLATE_NOOP("LauncherEntry", "Integer Converter");
inline constexpr const char* kComment = QT_TRANSLATE_NOOP(
    "LauncherEntry", "Convert 64-bit integers between decimal, big-endian and little-endian hexadecimal");
// The search words, each ended by a semicolon, as the entry's Keywords line has them.
inline constexpr const char* kKeywords =
    QT_TRANSLATE_NOOP("LauncherEntry", "hexadecimal;decimal;endian;byte order;integer;converter;");

}  // namespace byteloom::launcher_entry
