# The Debian package: `cpack --config build/CPackConfig.cmake` in a built tree (scripts/paquete.sh does
# it). It holds what `cmake --install` lays out: the program and its folders in /usr/lib/kai-hr, the
# launcher /usr/bin/kai-hr, the menu entry, the icons and the type of project files (.kaihr), which the
# triggers of shared-mime-info and desktop-file-utils register when the package is installed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kai-hr)
set(CPACK_PACKAGE_VENDOR "VELTOR")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Tiempo de reverberación según el CTE DB-HR y techo acústico VELTOR® KAI")
set(CPACK_PACKAGE_DESCRIPTION
    "Comprueba un recinto (aula, sala de conferencias, restaurante, comedor o zona común) frente a las\n\
exigencias de tiempo de reverberación del Documento Básico HR del Código Técnico de la Edificación.\n\
Si no cumple, busca la superficie mínima de techo acústico perforado VELTOR® KAI que lo hace cumplir\n\
y redacta el informe de justificación en formato Word.")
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
