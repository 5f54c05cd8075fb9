# Installs the game (binary, data, desktop entry, icon) and packages it as a
# .deb:
#   cmake --install build --prefix /usr/local
#   cd build && cpack -G DEB
include(GNUInstallDirs)

install(TARGETS flipper-cricket RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/flipper-cricket)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/flipper-cricket.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn by a script of the repository, not kept as a binary file.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(FC_ICON ${CMAKE_BINARY_DIR}/packaging/flipper-cricket.png)
  add_custom_command(
    OUTPUT ${FC_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/make-icon.py ${FC_ICON} 256
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/make-icon.py
    COMMENT "Drawing the icon")
  add_custom_target(fc_icon ALL DEPENDS ${FC_ICON})
  install(FILES ${FC_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
else()
  message(STATUS "No Python 3: the package goes without its icon")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flipper-cricket)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Flipper Cricket developers")
set(CPACK_PACKAGE_CONTACT "Flipper Cricket developers <flipper-cricket@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pinball table that plays a limited-overs cricket innings")
set(CPACK_PACKAGE_DESCRIPTION
    "Swing two flipper bats to chase a target in a T20 or ODI innings: every target on the table is a run, a dot ball or a wicket. Keeps best totals, high-score tables, career figures and eight teams of eleven.")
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
include(CPack)
