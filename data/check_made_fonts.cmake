# Fails unless the fonts made at build time, and the licence files made with
# them, are byte for byte the ones kept in data/fonts.
# Usage: cmake -DMADE=<folder made> -DKEPT=<data/fonts> -P check_made_fonts.cmake

file(GLOB kept RELATIVE "${KEPT}" "${KEPT}/*")
file(GLOB made RELATIVE "${MADE}" "${MADE}/*")
set(differing "")
list(SORT kept)
list(SORT made)
if(NOT kept STREQUAL made)
  message(FATAL_ERROR "The fonts made from this system's font packages are not the files of "
                      "data/fonts: made ${made}, kept ${kept}. Make them again with "
                      "scripts/make-font-subsets.py.")
endif()
foreach(name IN LISTS kept)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${MADE}/${name}" "${KEPT}/${name}"
                  RESULT_VARIABLE different)
  if(different)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "The fonts made from this system's font packages differ from data/fonts: "
                      "${differing}. Make them again with scripts/make-font-subsets.py.")
endif()
