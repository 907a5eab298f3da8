#!/usr/bin/env bash
# Installs what is missing, builds KAI HR and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
scripts/compila.sh build
scripts/entorno-pruebas.sh ctest --test-dir build --output-on-failure --no-tests=error -j 2
