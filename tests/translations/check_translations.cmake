# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Varnokel developers
# Checks the shipped translations against the sources, as a script run by CTest:
#   cmake -DPART=current|complete -DLUPDATE=<lupdate> -DSOURCE_ROOT=<dir> -DSOURCES=<list file>
#         -DTS_FILES=<a|b> -DOPTIONS=<a|b> -DWORK=<dir> -P check_translations.cmake
# current: lupdate run on the sources into a copy of each .ts must leave it as committed (no text added,
#   changed or gone since the last update), and no .ts keeps a message the sources no longer have.
# complete: every message of every .ts is translated (none is marked unfinished).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
set(failures 0)
macro(fail message)
  message(NOTICE "${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

if(PART STREQUAL "current")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  set(copies "")
  foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK}/${name})
    list(APPEND copies ${WORK}/${name})
  endforeach()
  execute_process(COMMAND ${LUPDATE} -I ${SOURCE_ROOT} @${SOURCES} ${OPTIONS} -ts ${copies}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
  endif()
  if(NOT output STREQUAL "")
    # lupdate's warnings (a tr() it cannot place in a class, a text given twice with different comments).
    fail("lupdate warned:\n${output}")
  endif()
  foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      fail("${name} is out of date with the sources: run the target update_translations and commit the result "
           "(it differs from ${WORK}/${name})")
    endif()
    file(READ ${ts} text)
    string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" gone "${text}")
    list(LENGTH gone count)
    if(count GREATER 0)
      fail("${name} holds ${count} messages that the sources no longer have")
    endif()
  endforeach()
elseif(PART STREQUAL "complete")
  foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} text)
    string(REGEX MATCHALL "type=\"unfinished\"" open "${text}")
    list(LENGTH open count)
    string(REGEX MATCHALL "<message[ >]" messages "${text}")
    list(LENGTH messages total)
    if(count GREATER 0)
      fail("${name}: ${count} of ${total} messages are not translated yet")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "PART must be current or complete, not \"${PART}\"")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} problems with the translations")
endif()
