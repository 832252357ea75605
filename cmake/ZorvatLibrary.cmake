# A folder is a library: every .cpp file directly in the folder, with the files of the other
# system left out (name_windows.cpp builds on Windows only, name_linux.cpp elsewhere).
function(zorvat_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_linux\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${ZORVAT_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()
