# The headers that nearly every file of a kind of target includes, compiled once per build and
# kind and reused by every target of that kind: the standard library, the JSON parser and the
# HTTP library with its TLS reach most files through the protocol and the connection, and
# GoogleTest and Qt every test and window. A kind's own target carries exactly the compile
# flags and definitions of its users, which the compiler requires of a header it reuses.

set(ZORVAT_PRECOMPILED_LOGIC
  <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <stdexcept> <string> <string_view> <thread> <utility> <vector>
  <simdjson.h> <httplib.h>)
set(ZORVAT_PRECOMPILED_QT
  <QApplication> <QHBoxLayout> <QLabel> <QPainter> <QPushButton> <QVBoxLayout> <QWidget>)
set(ZORVAT_PRECOMPILED_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# Declares the kind `name`: its headers, compiled with the flags the libraries give it.
function(zorvat_precompiled_kind name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
  add_library(zorvat_precompiled_${name} STATIC "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
  target_link_libraries(zorvat_precompiled_${name} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(zorvat_precompiled_${name} PRIVATE ${ARG_HEADERS})
endfunction()

# Each target reuses the headers of the kind `name`.
function(zorvat_use_precompiled name)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM zorvat_precompiled_${name})
  endforeach()
endfunction()
