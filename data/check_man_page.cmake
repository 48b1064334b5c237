# Renders a manual page the way Debian's checks do and fails on any message
# from man or groff (unknown macros, lines that cannot be broken, bad escapes).
# Usage: cmake -DMAN=<man> -DPAGE=<page.1> -P check_man_page.cmake

execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                        "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${PAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "man found faults in ${PAGE} (exit status ${result}):\n${messages}")
endif()
message(STATUS "${PAGE} renders without a warning")
