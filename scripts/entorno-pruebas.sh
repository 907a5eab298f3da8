#!/usr/bin/env bash
# Runs a command in the test environment: screens offscreen, a null sound sink when PulseAudio is
# available, so sound samples really play without a sound card.
set -euo pipefail
export QT_QPA_PLATFORM=offscreen
if command -v pulseaudio >/dev/null 2>&1 && [ -z "${KAI_SIN_AUDIO:-}" ]; then
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false --disallow-exit \
    -n --load="module-null-sink sink_name=kai_nula" --load=module-native-protocol-unix \
    >/dev/null 2>&1 || true
  trap 'pulseaudio --kill >/dev/null 2>&1 || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
"$@"
