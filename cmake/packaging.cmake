# A Debian package on Linux, a ZIP (and an NSIS installer where NSIS is at hand) on Windows.
set(CPACK_PACKAGE_NAME aggression-level)
set(CPACK_PACKAGE_VENDOR "The aggression-level developers")
set(CPACK_PACKAGE_CONTACT "The aggression-level developers <devel@aggression-level.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hostility questionnaire with scoring and spreadsheet export")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program that administers a 75-statement hostility questionnaire\n\
in Russian, scores it on eight scales with a hostility and an aggressiveness\n\
index, and copies the details and results into a new spreadsheet. The\n\
statements are read from a question file that the user supplies; the package\n\
holds placeholder statements.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Aggression level")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  find_program(AGGRESSION_MAKENSIS makensis)
  if(AGGRESSION_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_CREATE_ICONS_EXTRA
        "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Aggression level.lnk' '$INSTDIR\\\\bin\\\\aggression-level.exe'")
  endif()
else()
  set(CPACK_GENERATOR DEB)
  # The menu entry's working folder is fixed at configure time, so the package keeps that prefix.
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Listed by hand: the spreadsheet module links LibreOffice's private libraries, which must stay a
  # recommendation because only the export needs them.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libturbojpeg0 (>= 1:2.1), qt6-qpa-plugins, fonts-liberation, fonts-crosextra-carlito")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
