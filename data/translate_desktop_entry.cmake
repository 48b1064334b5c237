# Writes the launcher entry with its translations: each line of Name,
# GenericName, Comment and Keywords is followed by its translation into each
# language of data/translations (Name[zh_CN]=...), taken from the context
# LauncherEntry, where src/program/launcher_entry_texts.h marks the texts.
# Fails on a text that is not marked there or not translated.
# Usage: cmake -DENTRY=<.desktop> -DTS_FILES=<a.ts;b.ts> -DOUTPUT=<.desktop> -P translate_desktop_entry.cmake

include(${CMAKE_CURRENT_LIST_DIR}/translation_of.cmake)

lines_of("${ENTRY}" lines)
set(written "")
foreach(line IN LISTS lines)
  string(REPLACE "<semicolon>" ";" line "${line}")
  string(APPEND written "${line}\n")
  if(NOT line MATCHES "^(Name|GenericName|Comment|Keywords)=(.*)$")
    continue()
  endif()
  set(key "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_2}")
  foreach(ts IN LISTS TS_FILES)
    language_of("${ts}" language)
    translation_of("${ts}" LauncherEntry "${value}" translated)
    if(translated STREQUAL "")
      message(FATAL_ERROR "${ENTRY}: ${key}=${value} has no translation in ${ts}: mark it in "
                          "src/program/launcher_entry_texts.h, run lupdate and translate it")
    endif()
    # The launcher entry is plain text, not XML.
    xml_unescaped("${translated}" translated)
    string(APPEND written "${key}[${language}]=${translated}\n")
  endforeach()
endforeach()
write_if_changed("${OUTPUT}" "${written}")
