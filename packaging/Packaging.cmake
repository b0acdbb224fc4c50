# What the desktop install puts beside the program besides its icons and desktop entry: the
# manual page rimshot(6), the AppStream metainfo and the Debian copyright and changelog; and
# the Debian package of it all, made by CPack (scripts/package builds and checks it).
include(GNUInstallDirs)

set(rimshot_manual ${PROJECT_BINARY_DIR}/rimshot.6.gz)
add_custom_command(OUTPUT ${rimshot_manual}
                   COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:rimshot> -DREADME=${PROJECT_SOURCE_DIR}/README.md
                           -DVERSION=${PROJECT_VERSION} -DOUT=${rimshot_manual} -P ${PROJECT_SOURCE_DIR}/packaging/ManPage.cmake
                   DEPENDS rimshot ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/ManPage.cmake
                   COMMENT "Writing the manual page rimshot(6)")
set(rimshot_changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${rimshot_changelog}
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${rimshot_changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(rimshot_documents ALL DEPENDS ${rimshot_manual} ${rimshot_changelog})

install(FILES ${rimshot_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/com.quillmere.rimshot.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright ${rimshot_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rimshot)

# The Debian package a package of the program itself may depend on: the one that holds the
# file, as dpkg knows it on the machine that builds. Empty when dpkg does not know it.
function(rimshot_owning_package file out)
  set(${out} "" PARENT_SCOPE)
  find_program(DPKG_QUERY dpkg-query)
  if(NOT DPKG_QUERY)
    return()
  endif()
  file(REAL_PATH "${file}" real)
  execute_process(COMMAND ${DPKG_QUERY} --search "${real}" OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND owner MATCHES "^([^:, ]+)")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

# dpkg-shlibdeps finds the libraries the program links. Two things it opens itself at run time
# are not among them: SDL_mixer (engine/sdl/MixerLibrary) and the DejaVu fonts
# (engine/sdl/SdlTextCache); the packages that hold them here are added.
get_target_property(rimshot_mixer SDL2_mixer::SDL2_mixer IMPORTED_LOCATION_RELEASE)
if(NOT rimshot_mixer)
  get_target_property(rimshot_mixer SDL2_mixer::SDL2_mixer IMPORTED_LOCATION_NONE)
endif()
if(NOT rimshot_mixer)
  get_target_property(rimshot_mixer SDL2_mixer::SDL2_mixer IMPORTED_LOCATION)
endif()
rimshot_owning_package("${rimshot_mixer}" rimshot_mixer_package)
rimshot_owning_package("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" rimshot_font_package)
set(rimshot_opened "")
foreach(package IN ITEMS ${rimshot_mixer_package} ${rimshot_font_package})
  list(APPEND rimshot_opened ${package})
endforeach()
list(JOIN rimshot_opened ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rimshot)
set(CPACK_PACKAGE_VENDOR Quillmere)
set(CPACK_PACKAGE_CONTACT "Quillmere <rimshot@quillmere.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game of knives thrown into a turning target")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A target turns in the middle of the screen; tap to throw knives into its
rim. Every knife of a stage must stick, and a knife that meets another knife
or an obstacle loses the stage. Bosses come every few stages, and coins struck
on the rim buy knife skins.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillmere.com/rimshot/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
