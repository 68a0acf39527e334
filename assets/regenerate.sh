#!/usr/bin/env bash
# Makes every picture and coordinate file anew from sources/.
set -euo pipefail
cd "$(dirname "$0")"
source ../scripts/packages.sh

install_missing "${DRAWING_PACKAGES[@]}"
python3 -B sources/coordinates.py
python3 -B sources/pictures.py
