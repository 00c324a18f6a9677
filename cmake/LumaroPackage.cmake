# Installing the desktop game like a Debian program, and its package:
#   bin/lumaro, bin/lumaro-sim
#   share/lumaro/                               the generated resources (the fonts are the system's own)
#   share/applications/lumaro.desktop           the menu entry
#   share/icons/hicolor/<N>x<N>/apps/lumaro.png  the icon at the usual sizes
#   share/doc/lumaro/                           copyright and changelog
#   share/man/man6/                             the manual pages
# `cpack -G DEB` in the build folder makes lumaro_<version>_<arch>.deb of the same files under /usr.
include(GNUInstallDirs)

foreach(program lumaro lumaro-sim)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

# The fonts the game shows are read from their Debian packages when the resources do not hold them.
install(DIRECTORY ${LUMARO_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumaro
    PATTERN fonts EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lumaro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(LUMARO_ICON_SIZES 16 24 32 48 64 128 256 512)
foreach(size IN LISTS LUMARO_ICON_SIZES)
    install(FILES ${LUMARO_RESOURCES_DIR}/icons/${size}/lumaro.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian keeps a package's changelog and manual pages compressed as much as gzip can, without a time stamp.
function(lumaro_gzip source out)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
    get_filename_component(name ${source} NAME)
    set(gz ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
    execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${gz} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(WARNING "gzip could not compress ${name}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    set(${out} ${gz} PARENT_SCOPE)
endfunction()
lumaro_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog changelog_gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(page lumaro lumaro-sim)
    if(TARGET ${page})
        lumaro_gzip(${PROJECT_SOURCE_DIR}/packaging/${page}.6 page_gz)
        install(FILES ${page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumaro)
set(CPACK_PACKAGE_VENDOR Velstra)
set(CPACK_PACKAGE_CONTACT "The Lumaro developers <lumaro@velstra.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "play-money casino game with five tables")
set(CPACK_PACKAGE_DESCRIPTION "A single-player casino game played with play chips: blackjack,
baccarat, roulette, video poker and a slot machine, a daily bonus wheel,
and a grade that raises the table limits as the balance grows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, as dpkg-shlibdeps finds their packages, and the fonts the game shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-wqy-microhei, fonts-tlwg-loma-ttf, fonts-lohit-deva")
set(CPACK_STRIP_FILES ON)
# Debian keeps games in /usr/games: the package moves the programs there (their resources stay in
# /usr/share/lumaro, found as ../share/lumaro all the same).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/programs_to_games.cmake)
include(CPack)
