# Installs the game where a Linux desktop looks for it: the program, its desktop entry and
# metainfo, the icon in the hicolor theme, the manual page, the sample saves and the
# copyright notes.
include(GNUInstallDirs)

set(KALDREN_ICON_SIZES 16 32 48 64 128 256)
set(kaldren_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(kaldren_generated ${PROJECT_BINARY_DIR}/packaging)

# The PNG icons are rendered from the SVG with Qt's own SVG renderer, so the build needs no
# other picture tool.
add_executable(kaldren-render-icon ${kaldren_packaging}/render_icon.cpp)
target_link_libraries(kaldren-render-icon PRIVATE Qt6::Gui Qt6::Svg)
set(kaldren_icon_svg ${PROJECT_SOURCE_DIR}/assets/icon/kaldren.svg)
set(kaldren_icon_pngs)
foreach(size IN LISTS KALDREN_ICON_SIZES)
  set(png ${kaldren_generated}/icons/${size}x${size}/kaldren.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kaldren_generated}/icons/${size}x${size}
    COMMAND kaldren-render-icon ${kaldren_icon_svg} ${png} ${size}
    DEPENDS kaldren-render-icon ${kaldren_icon_svg}
    VERBATIM)
  list(APPEND kaldren_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Compressed copies, as manual pages and Debian's doc files are installed; -n keeps the
# time stamp out so that the same sources give the same package.
set(kaldren_gzipped)
function(kaldren_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  set(kaldren_gzipped ${kaldren_gzipped} ${output} PARENT_SCOPE)
endfunction()
configure_file(${kaldren_packaging}/kaldren.6.in ${kaldren_generated}/kaldren.6 @ONLY)
kaldren_gzip(${kaldren_generated}/kaldren.6 ${kaldren_generated}/kaldren.6.gz)

# Screenshots in the metainfo must be web addresses; they are listed once the pictures in
# packaging/screenshots/ are published under KALDREN_SCREENSHOT_URL.
set(KALDREN_SCREENSHOT_URL "" CACHE STRING
  "Web address under which packaging/screenshots/*.png are published")
set(KALDREN_METAINFO_SCREENSHOTS "")
if(KALDREN_SCREENSHOT_URL)
  string(APPEND KALDREN_METAINFO_SCREENSHOTS "<screenshots>\n")
  set(type " type=\"default\"")
  foreach(shot IN ITEMS
      "title|The title screen|タイトル画面"
      "town|The town of Elsana|エルサーナの町"
      "dungeon|The fifth floor of the underground city|魔都の地下５階"
      "battle|A battle|戦闘"
      "title-en|The title screen of the English edition|英語版のタイトル画面"
      "town-en|The town of Elsana in the English edition|英語版のエルサーナの町"
      "battle-en|A battle in the English edition|英語版の戦闘")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    list(GET shot 2 caption_ja)
    string(APPEND KALDREN_METAINFO_SCREENSHOTS
      "    <screenshot${type}>\n"
      "      <caption>${caption}</caption>\n"
      "      <caption xml:lang=\"ja\">${caption_ja}</caption>\n"
      "      <image>${KALDREN_SCREENSHOT_URL}/${file}.png</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  string(APPEND KALDREN_METAINFO_SCREENSHOTS "  </screenshots>")
endif()
configure_file(${kaldren_packaging}/kaldren.metainfo.xml.in
  ${kaldren_generated}/kaldren.metainfo.xml @ONLY)

add_custom_target(kaldren-desktop-files ALL DEPENDS ${kaldren_icon_pngs} ${kaldren_gzipped})

install(TARGETS kaldren RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${kaldren_packaging}/kaldren.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kaldren_generated}/kaldren.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${kaldren_icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${kaldren_generated}/kaldren.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kaldren/examples)
install(FILES ${kaldren_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(BUILD_TESTING)
  # The installed game, not the one in the build folder: installs into a temporary root
  # and starts it there without a display.
  add_test(NAME Install.InstalledGameStarts
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/installed_game_test.sh
            ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  # Installing copies the whole game first: more room than the other tests get.
  set_tests_properties(Install.InstalledGameStarts PROPERTIES TIMEOUT 300)
endif()
