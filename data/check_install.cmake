# Installs the build into a scratch prefix and checks that the program, its
# launcher entry, its icons and its metadata land where desktops look for them.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch dir> -P check_install.cmake

foreach(required BUILD_DIR PREFIX)
  if(NOT ${required})
    message(FATAL_ERROR "check_install.cmake: -D${required}=... is required")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${install_result}")
endif()

set(app_id org.example.Byteloom)
set(failures "")

function(expect_file relative)
  if(NOT EXISTS "${PREFIX}/${relative}" OR IS_DIRECTORY "${PREFIX}/${relative}")
    set(failures "${failures}\n  missing: ${relative}" PARENT_SCOPE)
    return()
  endif()
  file(SIZE "${PREFIX}/${relative}" size)
  if(size EQUAL 0)
    set(failures "${failures}\n  empty: ${relative}" PARENT_SCOPE)
  endif()
endfunction()

# Width and height of a PNG, from the IHDR chunk that every PNG starts with.
function(png_size path out_width out_height)
  file(READ "${path}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    set(${out_width} "not-a-png" PARENT_SCOPE)
    set(${out_height} "not-a-png" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  set(${out_width} ${width} PARENT_SCOPE)
  set(${out_height} ${height} PARENT_SCOPE)
endfunction()

expect_file(bin/byteloom)
expect_file(share/applications/${app_id}.desktop)
expect_file(share/metainfo/${app_id}.metainfo.xml)
expect_file(share/doc/byteloom/LICENSE)
expect_file(share/doc/byteloom/copyright)
expect_file(share/man/man1/byteloom.1.gz)

foreach(size 16 32 48 64 128 256)
  set(icon share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  expect_file(${icon})
  if(EXISTS "${PREFIX}/${icon}")
    png_size("${PREFIX}/${icon}" width height)
    if(NOT width STREQUAL "${size}" OR NOT height STREQUAL "${size}")
      set(failures "${failures}\n  ${icon} is ${width}x${height}, not ${size}x${size}")
    endif()
  endif()
endforeach()

# The launcher entry must name what was installed: the program on PATH and the
# themed icon by its file's base name.
set(desktop_file "${PREFIX}/share/applications/${app_id}.desktop")
if(EXISTS "${desktop_file}")
  file(STRINGS "${desktop_file}" exec_lines REGEX "^Exec=")
  file(STRINGS "${desktop_file}" icon_lines REGEX "^Icon=")
  if(NOT exec_lines MATCHES "^Exec=byteloom( |$)")
    set(failures "${failures}\n  desktop entry does not start bin/byteloom: '${exec_lines}'")
  endif()
  if(NOT icon_lines STREQUAL "Icon=${app_id}")
    set(failures "${failures}\n  desktop entry icon is not ${app_id}: '${icon_lines}'")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "install into ${PREFIX} is incomplete:${failures}")
endif()
message(STATUS "install into ${PREFIX} is complete")
