#!/usr/bin/env bash
# Rebuilds the frame's artwork into assets/Imagenes, and the desktop icons into shell/escritorio/iconos,
# from the drawing code in genera_arte.cpp.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
construccion="${TMPDIR:-/tmp}/kai-genera-arte"
cmake -S "$raiz/tools/arte" -B "$construccion" -G Ninja >/dev/null
cmake --build "$construccion" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$construccion/genera_arte" "$raiz/assets/Imagenes" "$raiz/shell/escritorio/iconos"
