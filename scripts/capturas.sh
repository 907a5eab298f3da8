#!/usr/bin/env bash
# The screenshot tour: the whole road of a project through the real program on a virtual X display
# (Xvfb, 1366 × 768), with a picture of every screen and viewer it passes saved in the folder given
# (build/capturas by default).
#
#   scripts/capturas.sh [carpeta]
#
# 01 to 17 follow a classroom with seats from the empty room to the saved report; b*, e* are the pictures
# of a room that complies (restaurant) and of a room without a solution.
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta=$(realpath -m "${1:-build/capturas}")
scripts/dependencias.sh
scripts/compila.sh build
mkdir -p "$carpeta"
rm -f "$carpeta"/*.png
# In the test environment (a null sound sink, so the sound buttons really play) but on the X display.
KAI_CAPTURAS="$carpeta" scripts/entorno-pruebas.sh env QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1366x768x24" build/tests/shell_recorrido_test >/dev/null
echo "Capturas en $carpeta:"
ls "$carpeta"
