#!/usr/bin/env bash
# Installs what is missing, builds KAI HR and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
scripts/compila.sh build
exec build/bin/KaiHR "$@"
