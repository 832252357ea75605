# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and Qt need). The prefixes of the Windows libraries this project builds are
# given as CMAKE_PREFIX_PATH; nothing is searched on the building machine itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Windows libraries built by tools/windows/dependencies.sh, one prefix each, separated by
# colons; found there and under the compiler's own root alone.
if(DEFINED ENV{ZORVAT_WINDOWS_PREFIXES})
  string(REPLACE ":" ";" _zorvat_windows_prefixes "$ENV{ZORVAT_WINDOWS_PREFIXES}")
  list(APPEND CMAKE_FIND_ROOT_PATH ${_zorvat_windows_prefixes})
  # pkg-config reads the Windows libraries' files alone, never this machine's.
  set(_zorvat_pkgconfig "/usr/x86_64-w64-mingw32/lib/pkgconfig")
  foreach(prefix ${_zorvat_windows_prefixes})
    string(APPEND _zorvat_pkgconfig ":${prefix}/lib/pkgconfig")
  endforeach()
  set(ENV{PKG_CONFIG_LIBDIR} "${_zorvat_pkgconfig}")
endif()
