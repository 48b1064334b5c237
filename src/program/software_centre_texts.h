// The AppStream metadata's texts (data/org.example.Byteloom.metainfo.xml), a
// software centre's page for the program, marked for translation here so that
// they live in the program's translation files with its other texts. Nothing in
// the program shows them: the build reads their translations into the
// installed metadata (data/translate_metainfo.cmake), and fails if the
// metadata says a text that is not here.
#pragma once

#include <QtGlobal>

namespace byteloom::software_centre {

inline constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("AppStream",
                      "Convert 64-bit integers between decimal and big- or little-endian "
                      "hexadecimal"),
    QT_TRANSLATE_NOOP("AppStream",
                      "Byteloom is a small converter for signed 64-bit integers. Type a value in "
                      "decimal, in big-endian hexadecimal or in little-endian hexadecimal, press "
                      "Enter, and the other two fields show the same value."),
    QT_TRANSLATE_NOOP("AppStream", "Each field accepts only the characters of its notation"),
    QT_TRANSLATE_NOOP("AppStream",
                      "Coloured cells mark the 4-digit groups of the hexadecimal fields; a click "
                      "selects a group"),
    QT_TRANSLATE_NOOP("AppStream",
                      "Copy a whole hexadecimal field, or its selection, to the clipboard"),
    QT_TRANSLATE_NOOP("AppStream",
                      "A negative number is pasted into the decimal field, or typed in "
                      "hexadecimal"),
    QT_TRANSLATE_NOOP("AppStream", "Tooltips, spoken names and messages in nine languages"),
    QT_TRANSLATE_NOOP("AppStream", "The window at start"),
    QT_TRANSLATE_NOOP("AppStream", "A value converted, the contact panel folded away"),
    QT_TRANSLATE_NOOP("AppStream", "Under a dark desktop theme"),
};

}  // namespace byteloom::software_centre
