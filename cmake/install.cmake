# Installs the program as a desktop application: the executable, its menu entry and icons, and the
# sample question file in the folder the menu entry starts it in.
# The menu entry names the folder by its full path; the files go to the relative one, so that a
# package can place them under its own prefix.
set(AGGRESSION_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/aggression-level)
set(AGGRESSION_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/aggression-level)
set(AGGRESSION_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/aggression-level)

install(TARGETS aggression-level RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT WIN32)
  configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/aggression-level.desktop.in
                 ${PROJECT_BINARY_DIR}/aggression-level.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/README.ru.txt
                 ${PROJECT_BINARY_DIR}/README.ru.txt @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/aggression-level.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 32 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME aggression-level.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/test.txt ${PROJECT_BINARY_DIR}/README.ru.txt
          DESTINATION ${AGGRESSION_DATA_DESTINATION})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/copyright DESTINATION ${AGGRESSION_DOC_DIR})
  configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/aggression-level.1
                 ${PROJECT_BINARY_DIR}/aggression-level.1 @ONLY)
  # Debian keeps these compressed, without a time stamp, so that builds are reproducible.
  set(compressed)
  foreach(source ${PROJECT_SOURCE_DIR}/assets/desktop/changelog ${PROJECT_BINARY_DIR}/aggression-level.1)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
      COMMAND gzip -9n -c ${source} > ${PROJECT_BINARY_DIR}/${name}.gz
      DEPENDS ${source})
    list(APPEND compressed ${PROJECT_BINARY_DIR}/${name}.gz)
  endforeach()
  add_custom_target(aggression_compressed_docs ALL DEPENDS ${compressed})
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${AGGRESSION_DOC_DIR})
  install(FILES ${PROJECT_BINARY_DIR}/aggression-level.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/test.txt DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Runs windeployqt at install time, so that the installed folder and the packages made from it
  # carry the Qt libraries and plugins the program needs.
  qt_generate_deploy_app_script(TARGET aggression-level OUTPUT_SCRIPT deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${deploy_script})
endif()
