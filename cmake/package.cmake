# The Debian package (`make deb`, or cpack in a build directory): one package
# "vesk" with everything `cmake --install` puts under the prefix, the
# programs, their manual pages, the library, its headers, the CMake package
# and the pkg-config file. Configure with -DCMAKE_INSTALL_PREFIX=/usr: the
# pkg-config file and the library directory (lib/<multiarch>) are fixed when
# the build is configured, and the package installs under that same prefix.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VESK developers")
set(CPACK_PACKAGE_CONTACT "The VESK developers <developers@vesk.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert dates between historical calendars")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary is the synopsis line; CPack indents these lines for the control
# file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "vesk is a full-screen terminal program that shows a day in eleven calendars
at once: Gregorian, Julian, Hebrew, Egyptian, Byzantine, Coptic, Islamic,
Persian, Maliki, Uighur and the Julian Day Number, each in one of its
variants, and walks through time in the units of any of them.
vesk-convert converts dates from the command line or from files, as text,
CSV or JSON Lines.

The package also holds the library libvesk (shared and static), its
headers, a CMake package (vesk::vesk) and a pkg-config file.")
# Dependencies from the programs' and the library's own links, a shlibs file
# for libvesk, and the trigger that refreshes the loader's cache.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
file(WRITE ${PROJECT_BINARY_DIR}/deb/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/deb/triggers)

# What a Debian package carries beyond the installed files: the copyright and
# a changelog in the documentation folder, and compressed manual pages. A
# script of its own so that `make install` stays as it is; CPack runs it on
# the package's tree just before it packs it.
set(VESK_DEB_TREE_SCRIPT ${PROJECT_BINARY_DIR}/vesk-deb-tree.cmake)
file(CONFIGURE OUTPUT ${VESK_DEB_TREE_SCRIPT} @ONLY CONTENT [=[
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/@CMAKE_INSTALL_BINDIR@")
  message(FATAL_ERROR "no package tree at ${root}")
endif()
set(doc "${root}/share/doc/@CPACK_PACKAGE_NAME@")
file(MAKE_DIRECTORY "${doc}")

# The licence in Debian's copyright format: continuation lines start with a
# blank, empty lines are a dot.
file(READ "@PROJECT_SOURCE_DIR@/LICENSE" license)
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" license "${license}")
file(WRITE "${doc}/copyright" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @CPACK_PACKAGE_NAME@

Files: *
Copyright: 2026 The VESK developers
License: Expat
 ${license}")

# SOURCE_DATE_EPOCH, when set, fixes the date.
string(TIMESTAMP when "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${doc}/changelog.Debian" "@CPACK_PACKAGE_NAME@ (@CPACK_PACKAGE_VERSION@-@CPACK_DEBIAN_PACKAGE_RELEASE@) unstable; urgency=medium

  * Release @CPACK_PACKAGE_VERSION@.

 -- @CPACK_PACKAGE_CONTACT@  ${when}
")

# One package holds the programs and what developers need, by design: no
# separate lib and -dev packages. It is not uploaded to Debian, so there is no
# bug for its first version to close.
file(WRITE "${root}/share/lintian/overrides/@CPACK_PACKAGE_NAME@" "@CPACK_PACKAGE_NAME@: package-name-doesnt-match-sonames libvesk1
@CPACK_PACKAGE_NAME@: link-to-shared-library-in-wrong-package *
@CPACK_PACKAGE_NAME@: initial-upload-closes-no-bugs *
")

file(GLOB compress "${root}/@CMAKE_INSTALL_MANDIR@/man*/*.[1-9]" "${doc}/changelog.Debian")
foreach(file IN LISTS compress)
  execute_process(COMMAND gzip -9 -n -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()
]=])
set(CPACK_PRE_BUILD_SCRIPTS ${VESK_DEB_TREE_SCRIPT})

include(CPack)
