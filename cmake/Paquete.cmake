# The Debian package: `cpack --config build/CPackConfig.cmake` in a built tree (scripts/paquete.sh does
# it). It holds what `cmake --install` lays out: the program in /usr/lib/kai-hr, its data in
# /usr/share/kai-hr, the launcher /usr/bin/kai-hr, the menu entry, the icons, the metainfo and the type of
# project files (.kaihr, registered by the triggers of shared-mime-info and desktop-file-utils), and what
# Debian asks of every package: the copyright file, the changelog and a manual page (lintian checks it).
if(UNIX AND NOT APPLE)
  # Compressed as Debian wants them: the best compression, no name or time stamp in the header.
  set(_comprimidos)
  foreach(archivo changelog kai-hr.1)
    set(_destino ${CMAKE_BINARY_DIR}/paquete-doc/${archivo}.gz)
    add_custom_command(OUTPUT ${_destino}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/paquete-doc
      COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/cmake/paquete/${archivo} > ${_destino}
      DEPENDS ${PROJECT_SOURCE_DIR}/cmake/paquete/${archivo})
    list(APPEND _comprimidos ${_destino})
  endforeach()
  add_custom_target(paquete_doc ALL DEPENDS ${_comprimidos})
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/paquete/copyright ${CMAKE_BINARY_DIR}/paquete-doc/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kai-hr)
  install(FILES ${CMAKE_BINARY_DIR}/paquete-doc/kai-hr.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kai-hr)
set(CPACK_PACKAGE_VENDOR "VELTOR")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Tiempo de reverberación según el CTE DB-HR y techo acústico VELTOR® KAI")
set(CPACK_PACKAGE_DESCRIPTION
    "Comprueba un recinto (aula, sala de conferencias, restaurante, comedor o zona\n\
común) frente a las exigencias de tiempo de reverberación del Documento Básico\n\
HR del Código Técnico de la Edificación. Si no cumple, busca la superficie\n\
mínima de techo acústico perforado VELTOR® KAI que lo hace cumplir y redacta el\n\
informe de justificación en formato Word.")
set(CPACK_PACKAGE_CONTACT "VELTOR KAI HR <soporte@veltor-kai.es>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.veltor-kai.es")
# The libraries the program links come from dpkg-shlibdeps; what it loads or runs at run time is named:
# the Spanish texts of Qt's own buttons and dialogs, the fonts of its pictures and the word processor
# that prints the report and shows it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, cups-client, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | galculator | kcalc | mate-calc | qalculate-gtk | x11-apps")

include(CPack)
