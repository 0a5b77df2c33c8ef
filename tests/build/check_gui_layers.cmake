# Fails when GUI code below the application reaches into it: input/, results/, gui/ and every ui/
# folder reach the application only through gui/ (gui::Services), never through app/; gui/ itself
# includes none of the folders built on it. Names each offending file and include.
#   cmake -DSOURCE_DIR=<tree holding src/> -P check_gui_layers.cmake
set(bad "")
function(check_folder pattern forbidden)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${pattern}/*.h ${SOURCE_DIR}/src/${pattern}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${forbidden})")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
      string(STRIP "${line}" line)
      list(APPEND bad "${rel}: ${line}")
    endforeach()
  endforeach()
  set(bad ${bad} PARENT_SCOPE)
endfunction()

check_folder(input "app/")
check_folder(results "app/")
check_folder(gui "app/|input/|results/|[a-z]+/ui/")
file(GLOB ui_folders LIST_DIRECTORIES true ${SOURCE_DIR}/src/*/ui)
foreach(dir IN LISTS ui_folders)
  file(RELATIVE_PATH rel ${SOURCE_DIR}/src ${dir})
  check_folder(${rel} "app/")
endforeach()

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "GUI code includes the application (use gui/services.h):\n  ${text}")
endif()
