# What `cmake --install` puts under the prefix: the programs and their manual
# pages, the library (static and shared), its headers, a CMake package
# (find_package(vesk CONFIG) -> vesk::vesk) and a pkg-config file. The
# Debian packages (debian/) split them: the shared library alone (component
# runtime), the development files (dev), the programs, the Python module.
include(CMakePackageConfigHelpers)

if(VESK_PROGRAMS)
  install(TARGETS vesk vesk-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/doc/vesk.1 ${PROJECT_SOURCE_DIR}/doc/vesk-convert.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The schema of vesk-convert's JSON Lines, for the scripts that read them.
  install(FILES ${PROJECT_SOURCE_DIR}/doc/vesk-convert.json
          DESTINATION ${CMAKE_INSTALL_DATADIR}/vesk)
  # The regions of the Western calendar and the sources of their dates.
  install(FILES ${PROJECT_SOURCE_DIR}/doc/western-regions.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

install(TARGETS vesk_shared vesk_static EXPORT vesk-targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_SKIP COMPONENT runtime
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(TARGETS vesk_shared LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_ONLY COMPONENT dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vesk DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT dev)
install(FILES ${PROJECT_BINARY_DIR}/include/vesk/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vesk COMPONENT dev)

set(VESK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vesk)
install(EXPORT vesk-targets NAMESPACE vesk:: DESTINATION ${VESK_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vesk-config.cmake.in
                              ${PROJECT_BINARY_DIR}/vesk-config.cmake
                              INSTALL_DESTINATION ${VESK_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vesk-config-version.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vesk-config.cmake ${PROJECT_BINARY_DIR}/vesk-config-version.cmake
        DESTINATION ${VESK_CMAKE_DIR} COMPONENT dev)

# pkg-config wants the directories relative to its own prefix variable; the
# prefix is found from the file's own place, so that `cmake --install
# --prefix`, DESTDIR and a moved tree all give a working file.
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(VESK_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH VESK_PC_UP /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" VESK_PC_UP "${VESK_PC_UP}")
  set(VESK_PC_PREFIX "\${pcfiledir}/${VESK_PC_UP}")
endif()
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(VESK_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
else()
  set(VESK_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR})
  set(VESK_PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
else()
  set(VESK_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/vesk.pc.in ${PROJECT_BINARY_DIR}/vesk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vesk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
