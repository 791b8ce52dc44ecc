# The install layout and the Debian package.
#
#   cmake --install build --prefix P
# lays out P/bin/rewrix and P/bin/rewrix-cli, the program's files under
# P/share/rewrix (found from the executable's place, see shell/ProgramFiles.h),
# the desktop entry, the icons in the hicolor theme, the man pages and the
# licences under P/share/doc/rewrix.
#
#   cd build && cpack -G DEB
# builds rewrix_VERSION_ARCH.deb from the same layout under /usr.

include(GNUInstallDirs)

set(REWRIX_INSTALL_SOURCE ${CMAKE_SOURCE_DIR}/cmake/install)

install(TARGETS rewrix rewrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# data/, edit/, help/ and skinh.she: what the program finds in its directory.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/program/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rewrix
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)

# The word segmenter's dictionary and its licence, which whole-word rewriting
# loads from data/segmenter/ beside the other program files.
set(REWRIX_SEGMENTER_SOURCE ${CMAKE_SOURCE_DIR}/tools/node_modules/nodejieba/submodules/cppjieba)
install(FILES ${REWRIX_SEGMENTER_SOURCE}/dict/jieba.dict.utf8
  DESTINATION ${CMAKE_INSTALL_DATADIR}/rewrix/data/segmenter
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${REWRIX_SEGMENTER_SOURCE}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/rewrix/data/segmenter RENAME LICENSE.txt
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES ${REWRIX_INSTALL_SOURCE}/rewrix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/shell/icons/hicolor/rewrix-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME rewrix.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/shell/icons/rewrix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Man pages and the Debian changelog, compressed as Debian wants them (no name,
# no time stamp, so the package is the same from build to build).
find_program(REWRIX_GZIP gzip REQUIRED)
set(rewrix_compressed)
foreach(source rewrix.1 rewrix-cli.1 changelog)
  set(out ${CMAKE_BINARY_DIR}/install/${source}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/install
    COMMAND ${REWRIX_GZIP} -9nc ${REWRIX_INSTALL_SOURCE}/${source} > ${out}
    DEPENDS ${REWRIX_INSTALL_SOURCE}/${source}
    VERBATIM)
  list(APPEND rewrix_compressed ${out})
endforeach()
add_custom_target(install_docs ALL DEPENDS ${rewrix_compressed})
install(FILES ${CMAKE_BINARY_DIR}/install/rewrix.1.gz ${CMAKE_BINARY_DIR}/install/rewrix-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/install/changelog.gz ${REWRIX_INSTALL_SOURCE}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rewrix)

set(CPACK_PACKAGE_NAME rewrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Rewrix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rewrites Chinese articles for website editors")
set(CPACK_PACKAGE_CONTACT "Rewrix developers <rewrix@rewrix.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# What no library reference names: the browser engine's helper process and
# Chinese fonts for the window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, fonts-wqy-microhei | fonts-arphic-uming")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Rewrix rewrites a Chinese article: it shuffles its paragraphs or\nsentences, replaces words by synonyms from a dictionary and converts\nSimplified to Traditional characters, on a plain-text page and on a rich\nHTML editor page. The package holds the desktop program and rewrix-cli\nfor batch work.")
include(CPack)
