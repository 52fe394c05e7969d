# What a desktop reads to list the game in its menu and its software centre. The id names all of it.
set(PELLBOLT_APP_ID net.pellbolt.pellbolt)
set(PELLBOLT_SCREENSHOT https://pellbolt.net/screenshots.jpg CACHE STRING "where the software centre finds a screenshot")
set(desktop ${PROJECT_SOURCE_DIR}/cmake/desktop)

# The baker makes the icon in the sizes that its drawing lists.
set(icon_source ${PROJECT_SOURCE_DIR}/assets/art/places/icon.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_source})
file(STRINGS ${icon_source} icon_line REGEX "data-desktop-icon=")
string(REGEX REPLACE ".*data-desktop-icon=\"([0-9 ]+)\".*" "\\1" icon_sizes "${icon_line}")
separate_arguments(icon_sizes)
if(NOT icon_sizes)
  message(FATAL_ERROR "${icon_source} lists no sizes in data-desktop-icon")
endif()

set(icons ${PELLBOLT_ASSETS}/desktop)
install(FILES ${icons}/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${PELLBOLT_APP_ID}.svg)
foreach(size ${icon_sizes})
  install(FILES ${icons}/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${PELLBOLT_APP_ID}.png)
endforeach()

configure_file(${desktop}/pellbolt.metainfo.xml.in ${CMAKE_BINARY_DIR}/${PELLBOLT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PELLBOLT_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The entry starts the installed binary by its path, which is known only once the prefix is.
install(CODE "
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${PELLBOLT_APP_ID}.desktop\")
  set(PELLBOLT_APP_ID ${PELLBOLT_APP_ID})
  set(PELLBOLT_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/pellbolt\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(${desktop}/pellbolt.desktop.in \"\${entry}\" @ONLY)
")
