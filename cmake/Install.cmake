# Installs the game (binary, data, desktop entry, icons, man page, software
# centre metadata) and packages it as a .deb that lintian passes:
#   cmake --install build --prefix /usr/local
#   make package            (cpack -G DEB in the build folder)
# Nothing of the build folder ends up in the installed files: the package is
# the same, byte for byte, whichever folder it was built in.
include(GNUInstallDirs)

set(FC_MAINTAINER "Flipper Cricket developers <maintainers@flipper-cricket.example.org>"
    CACHE STRING "The package's maintainer: a name and a mail address that reaches them")
set(FC_HOMEPAGE "https://flipper-cricket.example.org" CACHE STRING "The game's web page")
set(FC_SCREENSHOTS_URL "${FC_HOMEPAGE}/screenshots"
    CACHE STRING "Where the pictures of make screenshots are published (the software centres show them)")
set(FC_APPSTREAM_ID "org.example.flippercricket")

# Debian's places for a game: the program in games/, its data in share/games/.
set(FC_INSTALL_GAMESDIR games)
set(FC_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/flipper-cricket)
set(FC_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/flipper-cricket)
set(FC_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${FC_PACKAGING})

install(TARGETS flipper-cricket RUNTIME DESTINATION ${FC_INSTALL_GAMESDIR})
# The modules the program loads when it needs them (the window, the network),
# in the package's own library folder, where GameModule looks for them from
# the program's folder: lib/games/flipper-cricket beside games/. Not executables:
# nothing runs them but the program.
get_property(FC_MODULE_TARGETS GLOBAL PROPERTY FC_MODULES)
install(TARGETS ${FC_MODULE_TARGETS} LIBRARY DESTINATION lib/games/flipper-cricket
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${FC_INSTALL_GAMEDATADIR}
        PATTERN "*.py" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/flipper-cricket.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${FC_INSTALL_DOCDIR})

# The time of the release (the changelog's), for the files whose makers
# write a date: the man page and the package's own file times.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${FC_PACKAGING}/changelog @ONLY)
find_program(FC_DPKG_PARSECHANGELOG dpkg-parsechangelog)
set(FC_RELEASE_EPOCH "")
if(FC_DPKG_PARSECHANGELOG)
  execute_process(COMMAND ${FC_DPKG_PARSECHANGELOG} -l ${FC_PACKAGING}/changelog -STimestamp
                  OUTPUT_VARIABLE FC_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

find_program(FC_GZIP gzip REQUIRED)
# -n: no name or time in the header, so the bytes do not depend on the build.
add_custom_command(
  OUTPUT ${FC_PACKAGING}/changelog.gz
  COMMAND ${FC_GZIP} -9nc ${FC_PACKAGING}/changelog > ${FC_PACKAGING}/changelog.gz
  DEPENDS ${FC_PACKAGING}/changelog
  COMMENT "Compressing the changelog")
set(FC_PACKAGING_FILES ${FC_PACKAGING}/changelog.gz)
install(FILES ${FC_PACKAGING}/changelog.gz DESTINATION ${FC_INSTALL_DOCDIR})

# The man page, made from --help and --version at build time.
find_program(FC_HELP2MAN help2man)
if(FC_HELP2MAN)
  set(FC_MANPAGE ${FC_PACKAGING}/flipper-cricket.6)
  add_custom_command(
    OUTPUT ${FC_MANPAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${FC_RELEASE_EPOCH} ${FC_HELP2MAN} --no-info --section=6
            --name=a\ limited-overs\ cricket\ innings\ on\ a\ pinball\ table
            --include=${PROJECT_SOURCE_DIR}/packaging/flipper-cricket.h2m --output=${FC_MANPAGE}
            $<TARGET_FILE:flipper-cricket>
    COMMAND ${FC_GZIP} -9nf ${FC_MANPAGE}
    DEPENDS flipper-cricket ${PROJECT_SOURCE_DIR}/packaging/flipper-cricket.h2m
    COMMENT "Making the man page from --help")
  list(APPEND FC_PACKAGING_FILES ${FC_MANPAGE}.gz)
  install(FILES ${FC_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "No help2man: the package goes without its man page")
endif()

# The software centres' description of the game.
set(FC_METAINFO ${FC_PACKAGING}/${FC_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/flipper-cricket.metainfo.xml.in ${FC_METAINFO} @ONLY)
install(FILES ${FC_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by a script of the repository, not kept as binary
# files: every size of the hicolor theme and the scalable drawing.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(FC_ICON_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/make-icon.py)
  foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${FC_PACKAGING}/icons/${size}x${size}/flipper-cricket.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${FC_PACKAGING}/icons/${size}x${size}
      COMMAND ${Python3_EXECUTABLE} ${FC_ICON_SCRIPT} ${icon} ${size}
      DEPENDS ${FC_ICON_SCRIPT}
      COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND FC_PACKAGING_FILES ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  set(icon ${FC_PACKAGING}/icons/scalable/flipper-cricket.svg)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FC_PACKAGING}/icons/scalable
    COMMAND ${Python3_EXECUTABLE} ${FC_ICON_SCRIPT} ${icon}
    DEPENDS ${FC_ICON_SCRIPT}
    COMMENT "Drawing the scalable icon")
  list(APPEND FC_PACKAGING_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
else()
  message(STATUS "No Python 3: the package goes without its icons")
endif()
add_custom_target(fc_packaging ALL DEPENDS ${FC_PACKAGING_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flipper-cricket)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Flipper Cricket developers")
set(CPACK_PACKAGE_CONTACT "${FC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FC_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pinball table that plays a limited-overs cricket innings")
set(CPACK_PACKAGE_DESCRIPTION
    "Swing two flipper bats to chase a target in a T20 or ODI innings: every
target on the table is a run, a four, a six, a dot ball or a wicket. Two
tables (an automatic bowler or a plunger), eight teams of eleven to edit or
download, best totals, high-score tables, a batting card and career figures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the binary's links; the font and the software GL are asked for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The software GL; links and the shared picture open with the desktop's default program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-utils")
# The package's file times are the release's, not the build's.
set(FC_CPACK_TIMES ${FC_PACKAGING}/CPackTimes.cmake)
file(WRITE ${FC_CPACK_TIMES} "set(ENV{SOURCE_DATE_EPOCH} \"${FC_RELEASE_EPOCH}\")\n")
set(CPACK_PROJECT_CONFIG_FILE ${FC_CPACK_TIMES})
include(CPack)
