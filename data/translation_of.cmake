# What the scripts that write the desktop's files from the translations share.

# translation_of(TS CONTEXT SOURCE OUT): the finished translation of SOURCE in
# CONTEXT of the Qt translation source TS, or "" if there is none. Both stay
# as the .ts file writes them, XML entities and all.
function(translation_of ts context source out)
  file(READ "${ts}" text)
  string(REGEX MATCH "<name>${context}</name>.*" text "${text}")
  string(FIND "${text}" "</context>" context_end)
  string(SUBSTRING "${text}" 0 ${context_end} text)
  set(${out} "" PARENT_SCOPE)
  string(FIND "${text}" "<source>${source}</source>" at)
  if(at EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  if(text MATCHES "^<source>[^<]*</source>[ \n]*(<extracomment>[^<]*</extracomment>[ \n]*)?<translation>([^<]+)</translation>")
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endif()
endfunction()

# language_of(TS OUT): the language a translation file is named for: "de" for
# byteloom_de.ts, "pt_BR" for byteloom_pt_BR.ts.
function(language_of ts out)
  get_filename_component(language "${ts}" NAME_WE)
  string(REGEX REPLACE "^byteloom_" "" language "${language}")
  set(${out} "${language}" PARENT_SCOPE)
endfunction()

# xml_unescaped(TEXT OUT): TEXT with the XML entities a .ts file writes
# (&lt; &gt; &quot; &apos; &amp;) as the characters they stand for.
function(xml_unescaped text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# lines_of(FILE OUT): the file's lines as a list, each of its own semicolons
# held apart from the list's as "<semicolon>" while it is one: a caller's
# loop puts them back with string(REPLACE "<semicolon>" ";" ...).
function(lines_of path out)
  file(READ "${path}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# write_if_changed(FILE TEXT): writes TEXT to FILE, leaving the file and its
# time alone where it holds the same, so nothing rebuilds for it.
function(write_if_changed path text)
  file(WRITE "${path}.new" "${text}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.new")
endfunction()
