# Plays one runner script (or, without SCRIPT, the built-in walk) and checks how the runner ends.
#   cmake -DRUNNER=exe [-DSCRIPT=file | -DSCRIPT_TEXT=lines] -DWRITABLE=dir -DRESOURCES=dir
#         -DEXPECT_EXIT=zero|nonzero|<code> [-DEXPECT=regex] [-DREJECT=regex] [-DFRAME=WxH]
#         [-DEXPECT_PNG=name] [-DNO_JAVA=ON] [-DSETTINGS=plist] [-DCLOCK=seconds]
#         [-DTRACE_LIBRARIES=ON] -P RunScript.cmake
# The runner runs inside WRITABLE, so relative names in the script land there;
# SCRIPT_TEXT is written there as script.txt and played.
# EXPECT must match, and REJECT must not, its standard output and error together;
# EXPECT_PNG names a picture that must be left there with the frame's size.
# SETTINGS names an XML property list seeded into the stored settings before the launch.
# CLOCK starts the virtual wall clock at that second (and so fixes the launch's random seed).
# TRACE_LIBRARIES has the dynamic loader report every library it opens ("file=...").
file(REMOVE_RECURSE ${WRITABLE})
file(MAKE_DIRECTORY ${WRITABLE})
set(args --resources ${RESOURCES} --writable ${WRITABLE})
if(DEFINED SCRIPT_TEXT)
  file(WRITE ${WRITABLE}/script.txt "${SCRIPT_TEXT}\n")
  set(SCRIPT ${WRITABLE}/script.txt)
endif()
if(SCRIPT)
  list(APPEND args --script ${SCRIPT})
endif()
if(FRAME)
  list(APPEND args --frame ${FRAME})
endif()
if(NO_JAVA)
  list(APPEND args --no-java)
endif()
if(SETTINGS)
  list(APPEND args --settings ${SETTINGS})
endif()
if(DEFINED CLOCK)
  list(APPEND args --clock ${CLOCK})
endif()
if(TRACE_LIBRARIES)
  set(ENV{LD_DEBUG} files)
endif()
execute_process(COMMAND ${RUNNER} ${args} WORKING_DIRECTORY ${WRITABLE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(EXPECT_EXIT STREQUAL "zero" AND NOT rc EQUAL 0)
  message(FATAL_ERROR "runner exited with '${rc}', expected 0:\n${all}")
endif()
if(EXPECT_EXIT STREQUAL "nonzero" AND (rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$"))
  message(FATAL_ERROR "runner exited with '${rc}', expected a non-zero exit:\n${all}")
endif()
if(EXPECT_EXIT MATCHES "^[0-9]+$" AND NOT rc STREQUAL EXPECT_EXIT)
  message(FATAL_ERROR "runner exited with '${rc}', expected ${EXPECT_EXIT}:\n${all}")
endif()
if(EXPECT AND NOT all MATCHES "${EXPECT}")
  message(FATAL_ERROR "runner output lacks /${EXPECT}/:\n${all}")
endif()
if(REJECT AND all MATCHES "${REJECT}")
  message(FATAL_ERROR "runner output matches /${REJECT}/ (at '${CMAKE_MATCH_0}'):\n${all}")
endif()
if(EXPECT_PNG)
  set(png ${WRITABLE}/${EXPECT_PNG})
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "runner left no ${png}:\n${all}")
  endif()
  # The PNG header's first chunk holds the width and height, big-endian.
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 w)
  string(SUBSTRING ${header} 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT "${w}x${h}" STREQUAL "${FRAME}")
    message(FATAL_ERROR "${png} is ${w}x${h}, expected ${FRAME}")
  endif()
endif()
message(STATUS "${all}")
