#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing KAI HR need. The one list of them.
# As root it installs what is missing; otherwise it prints the apt-get line to run as root.
set -euo pipefail

PAQUETES=(
  # Compilación
  cmake ninja-build g++ pkg-config clang-format clang-tidy
  # Qt 6: ventanas, imágenes, SVG, sonido y sus traducciones al español
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n
  qt6-image-formats-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # Pruebas y medidas
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth pulseaudio sox
  # Informes: documentos .docx, conversión a PDF e impresión
  libzip-dev libpugixml-dev libreoffice-writer poppler-utils cups printer-driver-cups-pdf imagemagick
  # La prueba de impresión bajo un idioma español (es_ES.UTF-8)
  locales
  # Proyectos: archivos .kaihr (JSON)
  nlohmann-json3-dev
  # Tipografía
  fonts-dejavu-core
  # Paquete de Debian y su comprobación: instalarlo y abrirlo en una pantalla virtual
  dpkg-dev file desktop-file-utils xdotool x11-utils lintian appstream
  # El núcleo sin Qt compilado para Windows y probado con Wine
  g++-mingw-w64-x86-64-posix wine64 googletest
)

faltan=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Faltan paquetes de Debian. Instálelos como root con:" >&2
  echo "  apt-get update && apt-get install -y ${faltan[*]}" >&2
  exit 1
fi
echo "Instalando: ${faltan[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${faltan[@]}" >/dev/null
