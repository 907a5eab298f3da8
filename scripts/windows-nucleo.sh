#!/usr/bin/env bash
# The standard-C++ core on Windows: cross-builds model/, acoustics/ and the texts of report/ with their
# GoogleTest tests using Debian's MinGW-w64, runs the tests under Wine, and checks that the core's
# figures and texts on Windows are the same, byte for byte, as those of the Linux build.
#   scripts/windows-nucleo.sh [carpeta de compilación de Linux (build)]
# Needs: g++-mingw-w64-x86-64-posix, wine64, googletest (its sources in /usr/src/googletest).
set -euo pipefail
cd "$(dirname "$0")/.."
nativa=${1:-build}
carpeta=build-windows
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$WINE" ] || { echo "Falta Wine (paquete wine64)." >&2; exit 2; }

cmake -S . -B "$carpeta" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DKAI_SOLO_NUCLEO=ON -DKAI_BENCH=OFF \
  -DKAI_GTEST_FUENTES=/usr/src/googletest -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" >/dev/null
cmake --build "$carpeta"

# A Wine of its own for this run, silent, removed at the end.
WINEPREFIX=$(mktemp -d /tmp/kai-wine-XXXXXX)
export WINEPREFIX WINEDEBUG=-all
termina() {
  WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
  "$WINESERVER" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap termina EXIT
"$WINE" cmd /c exit >/dev/null 2>&1 || true # prepares the prefix once, before the tests time themselves

ctest --test-dir "$carpeta" --output-on-failure --no-tests=error -j 2

# The same figures on both platforms, compared as printed text (Windows ends its lines with CR LF).
cmake --build "$nativa" --target huella_nucleo >/dev/null
"$nativa/tests/huella_nucleo" "$nativa/bin" >"$WINEPREFIX/linux.txt"
"$WINE" "$carpeta/tests/huella_nucleo.exe" "$carpeta/bin" | tr -d '\r' >"$WINEPREFIX/windows.txt"
if ! cmp -s "$WINEPREFIX/linux.txt" "$WINEPREFIX/windows.txt"; then
  diff "$WINEPREFIX/linux.txt" "$WINEPREFIX/windows.txt" | head -n 20 >&2
  echo "Windows: las cifras del núcleo no coinciden con las de Linux." >&2
  exit 1
fi
echo "Windows: pruebas del núcleo correctas y $(grep -c '^caso' "$WINEPREFIX/linux.txt") casos idénticos bit a bit a Linux."
