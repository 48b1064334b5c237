# Writes the launcher entry with its translations: each line of Name,
# GenericName, Comment and Keywords is followed by its translation into each
# language of data/translations (Name[zh_CN]=...), taken from the context
# LauncherEntry, where src/program/launcher_entry_texts.h marks the texts.
# Fails on a text that is not marked there or not translated.
# Usage: cmake -DENTRY=<.desktop> -DTS_FILES=<a.ts;b.ts> -DOUTPUT=<.desktop> -P translate_desktop_entry.cmake

# translation_of(TS SOURCE OUT): the finished translation of SOURCE in the
# LauncherEntry context of the Qt translation source TS, or "" if there is none.
function(translation_of ts source out)
  file(READ "${ts}" text)
  string(REGEX MATCH "<name>LauncherEntry</name>.*" text "${text}")
  string(FIND "${text}" "</context>" context_end)
  string(SUBSTRING "${text}" 0 ${context_end} text)
  set(${out} "" PARENT_SCOPE)
  string(FIND "${text}" "<source>${source}</source>" at)
  if(at EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  if(text MATCHES "^<source>[^<]*</source>[ \n]*<translation>([^<]+)</translation>")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

# The entry's lines as a list: its own semicolons (Keywords, Categories) held
# apart from the list's while it is one.
file(READ "${ENTRY}" text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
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
    get_filename_component(language "${ts}" NAME_WE)
    string(REGEX REPLACE "^byteloom_" "" language "${language}")
    translation_of("${ts}" "${value}" translated)
    if(translated STREQUAL "")
      message(FATAL_ERROR "${ENTRY}: ${key}=${value} has no translation in ${ts}: mark it in "
                          "src/program/launcher_entry_texts.h, run lupdate and translate it")
    endif()
    string(APPEND written "${key}[${language}]=${translated}\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}.new" "${written}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
