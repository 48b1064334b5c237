# Writes the AppStream metadata with its translations: each summary,
# description paragraph, list item and screenshot caption is followed by its
# translation into each language of data/translations (<p xml:lang="de">...),
# taken from the context AppStream, where src/program/software_centre_texts.h
# marks the texts. Fails on a text that is not marked there or not translated.
# Each translated element stands on one line of its own in the metadata.
# Usage: cmake -DMETAINFO=<.xml> -DTS_FILES=<a.ts;b.ts> -DOUTPUT=<.xml> -P translate_metainfo.cmake

include(${CMAKE_CURRENT_LIST_DIR}/translation_of.cmake)

lines_of("${METAINFO}" lines)
set(written "")
foreach(line IN LISTS lines)
  string(REPLACE "<semicolon>" ";" line "${line}")
  string(APPEND written "${line}\n")
  if(NOT line MATCHES "^( *)<(summary|p|li|caption)>([^<]*)</(summary|p|li|caption)>$")
    continue()
  endif()
  set(indent "${CMAKE_MATCH_1}")
  set(element "${CMAKE_MATCH_2}")
  set(value "${CMAKE_MATCH_3}")
  foreach(ts IN LISTS TS_FILES)
    language_of("${ts}" language)
    translation_of("${ts}" AppStream "${value}" translated)
    if(translated STREQUAL "")
      message(FATAL_ERROR "${METAINFO}: <${element}>${value} has no translation in ${ts}: mark it "
                          "in src/program/software_centre_texts.h, run lupdate and translate it")
    endif()
    string(APPEND written "${indent}<${element} xml:lang=\"${language}\">${translated}</${element}>\n")
  endforeach()
endforeach()
write_if_changed("${OUTPUT}" "${written}")
