cmake_minimum_required(VERSION 3.25)
# Runs the source check of the layers on a tree of wrong includes (layer_probe/) and fails unless
# the check fails and names every one of them.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROBE_DIR} -P ${CHECK_SCRIPT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the source check passed a tree of wrong includes")
endif()
set(expected
  "src/model/probe.h:1: #include \"engine/axial_run.h\""
  "src/engine/probe.cpp:1: #include \"projectfile/file_io.h\""
  "src/format/probe.h:1: #include \"model/project.h\""
  "src/projectfile/probe.cpp:1: #include \"engine/axial_run.h\""
  "src/projectfile/probe.h:1: #include \"sockettool/ui/probe.h\""
  "src/engine/probe.h:1: #include \"kit/kit.h\""
  "src/engine/probe.h:2: #include <QString>"
  "src/kit/probe.cpp:2: #include \"app/shell.h\""
  "src/input/probe.cpp:1: #include \"app/shell.h\""
  "src/results/probe.cpp:1: #include \"app/shell.h\""
  "src/sockettool/ui/probe.cpp:2: #include \"app/shell.h\"")
set(missing "")
foreach(e IN LISTS expected)
  string(FIND "${err}" "${e}" at)
  if(at EQUAL -1)
    list(APPEND missing "${e}")
  endif()
endforeach()
# The allowed includes of the probe tree must not be named.
foreach(ok "src/kit/probe.cpp:1:" "src/sockettool/ui/probe.cpp:1:")
  string(FIND "${err}" "${ok}" at)
  if(NOT at EQUAL -1)
    list(APPEND missing "(named although allowed) ${ok}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the source check did not name: ${missing}\nits output:\n${err}")
endif()
