#!/usr/bin/env bash
# Builds the Debian package of KAI HR from a built tree (build by default) and prints its path.
#   scripts/paquete.sh [carpeta de compilación]
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta=${1:-build}
[ -f "$carpeta/CPackConfig.cmake" ] || scripts/compila.sh "$carpeta" >&2
cmake --build "$carpeta" --target KaiHR paquete_doc >&2
rm -rf "$carpeta/paquete"
cpack --config "$carpeta/CPackConfig.cmake" -B "$carpeta/paquete" >&2
ls "$PWD/$carpeta"/paquete/kai-hr_*.deb
