# Collects the .cpp files of the given folders. The plain core folders hold their GUI halves in a
# ui/ subfolder, which belongs to the GUI target, so ui/ is left out unless a ui folder is named.
function(borvane_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT dir MATCHES "/ui$")
      list(FILTER found EXCLUDE REGEX "/ui/")
    endif()
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
