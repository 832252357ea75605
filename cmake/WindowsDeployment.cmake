# What the Windows program's folder holds, installed with `cmake --install` and packed by the
# setup (tools/windows/setup.nsi): the program, the Qt libraries and plugins it loads, the
# toolkit's Turkish texts, and the compiler's runtime libraries that Qt's libraries link.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

install(TARGETS zorvatoto RUNTIME DESTINATION .)

# Qt looks for its plugins and translations beside the program.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" "[Paths]\nPrefix = .\n")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" DESTINATION .)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
# The windows' platform, the Windows style, and the picture formats the server's pictures and
# the busy animations come in (PNG is Qt's own).
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
install(FILES $<TARGET_FILE:Qt6::QGifPlugin> $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION plugins/imageformats)
get_target_property(_zorvat_qt_core_location Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_zorvat_qt_prefix "${_zorvat_qt_core_location}/../.." ABSOLUTE)
install(FILES "${_zorvat_qt_prefix}/translations/qtbase_tr.qm" DESTINATION translations)

foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE location
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${location}")
    message(FATAL_ERROR "The compiler's ${runtime} was not found")
  endif()
  install(FILES "${location}" DESTINATION .)
endforeach()
