#!/usr/bin/env bash
# Configures and builds KAI HR in the folder given (build by default); extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
carpeta=${1:-build}
shift || true
cmake -S . -B "$carpeta" -G Ninja "$@" >/dev/null
cmake --build "$carpeta"
