#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${PLAY_PACKAGES[@]}"
cmake -S . -B build
cmake --build build --target brelta --parallel "$(getconf _NPROCESSORS_ONLN)"
exec build/game/brelta
